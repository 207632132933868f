#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class TransAnimateWidth;

/// The battery symbol: one bar for charging and one for discharging, of which one shows.
class BatterySymbolControl final : public platform::Component {
public:
    /// Above 0 means charging.
    void CheckBatteryChargingImage(float f);
    void SetBatteryLifeTo(float percent);

    static void Describe(platform::TypeBuilder<BatterySymbolControl>& type);

private:
    Ref<TransAnimateWidth> _tawCharge;
    Ref<TransAnimateWidth> _tawDecharge;
};

}
