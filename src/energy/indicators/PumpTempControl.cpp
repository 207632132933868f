/*
 * Shows a thermometer while the pump's reading is above idle, and sets its width to the reading's
 * place between a minimum and a maximum. Reading and range arrive separately, through
 * CheckPumpTemp and HandleCurveChanged, and both lead to Refresh.
 */
#include "energy/indicators/PumpTempControl.h"

#include "energy/indicators/TransAnimateWidth.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void PumpTempControl::CheckPumpTemp(float f) {
    _value = f;
    Refresh();
}

void PumpTempControl::Refresh() {
    const bool runs = _value > kIdlePower;
    if (pumpTempControl) {
        pumpTempControl->SetActive(runs);
    }
    // The range check also keeps the divisor above 0. With a range of 1 to 5, a reading of 3 gives
    // a width of 0.5.
    if (runs && _thermoScale && _valueMax > _valueMin) {
        _thermoScale->SetWidth((_value - _valueMin) / (_valueMax - _valueMin));
    }
}

void PumpTempControl::HandleCurveChanged(TimeValueModel::PropertyName property) {
    // A curve that yields no range leaves the last one in force.
    if (const auto range =
            _timeValueModel ? _timeValueModel->GetMinMaxValues(property) : std::nullopt) {
        _valueMin = range->Key();
        _valueMax = range->Value();
        Refresh();
    }
}

void PumpTempControl::Describe(platform::TypeBuilder<PumpTempControl>& type) {
    type.Field("pumpTempControl", &PumpTempControl::pumpTempControl)
        .Field("_thermoScale", &PumpTempControl::_thermoScale)
        .Field("_timeValueModel", &PumpTempControl::_timeValueModel)
        .Field("_valueMin", &PumpTempControl::_valueMin)
        .Field("_valueMax", &PumpTempControl::_valueMax)
        .Handler("CheckPumpTemp", &PumpTempControl::CheckPumpTemp)
        .Handler("Refresh", &PumpTempControl::Refresh)
        .Handler("HandleCurveChanged", &PumpTempControl::HandleCurveChanged);
}

}
