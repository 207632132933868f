/*
 * Shows one of two battery bars by the sign of a value, and gives both the same width from a
 * percentage.
 */
#include "energy/indicators/BatterySymbolControl.h"

#include "energy/indicators/TransAnimateWidth.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

// Exactly 0 counts as discharging: 0 shows the second bar, 0.1 the first.
void BatterySymbolControl::CheckBatteryChargingImage(float f) {
    if (_tawCharge) {
        _tawCharge->Owner().SetActive(f > 0);
    }
    if (_tawDecharge) {
        _tawDecharge->Owner().SetActive(f <= 0);
    }
}

// The hidden bar is set too, so a change of direction shows the current level at once. 75 gives a
// width of 0.75.
void BatterySymbolControl::SetBatteryLifeTo(float percent) {
    for (TransAnimateWidth* bar : {_tawCharge.Get(), _tawDecharge.Get()}) {
        if (bar) {
            bar->SetWidth(percent * 0.01f);
        }
    }
}

void BatterySymbolControl::Describe(platform::TypeBuilder<BatterySymbolControl>& type) {
    type.Field("_tawCharge", &BatterySymbolControl::_tawCharge)
        .Field("_tawDecharge", &BatterySymbolControl::_tawDecharge)
        .Handler("CheckBatteryChargingImage", &BatterySymbolControl::CheckBatteryChargingImage)
        .Handler("SetBatteryLifeTo", &BatterySymbolControl::SetBatteryLifeTo);
}

}
