#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class SolarAngles;

/// Gives the sun its site, and a set date and time or the device's own.
class SolarAnglesInit final : public platform::Component {
public:
    void SetValues();

    static void Describe(platform::TypeBuilder<SolarAnglesInit>& type);

private:
    void TakeCurrentDateTime();

    Ref<SolarAngles> _solarAngles;
    bool _bUseCurrentDateTime = false;
    int _iYear = 2017;
    int _iMonth = 3;
    int _iDay = 31;
    int _iHour = 13;
    int _iMinute = 0;
    int _iTimezone = 1;
    bool _bIsDaylightSavingTime = false;
    float _fLatitude = 50.5125f;
    float _fLongitude = 10.2575f;
};

}
