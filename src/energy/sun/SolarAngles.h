#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// A local date and time at a site. Each change raises the sun's angles, and then its own event.
class SolarAngles final : public platform::Component {
public:
    class SolarAnglesData {
    public:
        SolarAnglesData() = default;
        SolarAnglesData(float azimut, float elevation) : _fAzimut(azimut), _fElevation(elevation) {}

        /// Degrees clockwise from north, and above the horizon.
        float Azimut() const { return _fAzimut; }
        float Elevation() const { return _fElevation; }
        std::string ToString() const;

    private:
        float _fAzimut = 0;
        float _fElevation = 0;
    };
    using SolarAnglesArgumentEvent = Event<SolarAnglesData>;

    int Year() const { return _iYear; }
    void SetYear(int year);
    int Month() const { return _iMonth; }
    void SetMonth(int month);
    int Day() const { return _iDay; }
    void SetDay(int day);
    int Hour() const { return _iHour; }
    void SetHour(int hour);
    int Minute() const { return _iMinute; }
    void SetMinute(int minute);
    /// Hours east of UTC.
    int Timezone() const { return _iTimezone; }
    void SetTimezone(int hours);
    bool IsDaylightSavingTime() const { return _bIsDaylightSavingTime; }
    void SetIsDaylightSavingTime(bool isDST);
    float Latitude() const { return _fLatitude; }
    void SetLatitude(float degreesNorth);
    float Longitude() const { return _fLongitude; }
    void SetLongitude(float degreesEast);

    /// Always raises the events of all three.
    void SetDate(int year, int month, int day);
    void SetTime(int hour, int minute);
    /// A date that does not exist is logged, and gives the angles 0 and 0.
    void UpdateSolarAngles();

    SolarAnglesArgumentEvent& OnSolarAnglesChanged() { return _onSolarAnglesChanged; }

    static void Describe(platform::TypeBuilder<SolarAngles>& type);

private:
    template <class T>
    void Change(T& stored, T value, const Event<T>& changed);

    SolarAnglesArgumentEvent _onSolarAnglesChanged;
    IntArgumentEvent _onYearChanged;
    IntArgumentEvent _onMonthChanged;
    IntArgumentEvent _onDayChanged;
    IntArgumentEvent _onHourChanged;
    IntArgumentEvent _onMinuteChanged;
    IntArgumentEvent _onTimezoneChanged;
    BoolArgumentEvent _onIsDSTChanged;
    FloatArgumentEvent _onLatitudeChanged;
    FloatArgumentEvent _onLongitudeChanged;

    int _iTimezone = 0;
    int _iYear = 0;
    int _iMonth = 0;
    int _iDay = 0;
    int _iHour = 0;
    int _iMinute = 0;
    bool _bIsDaylightSavingTime = false;
    float _fLatitude = 0;
    float _fLongitude = 0;
};

}
