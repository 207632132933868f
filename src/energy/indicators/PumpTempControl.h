#pragma once

#include "energy/day/TimeValueModel.h"

namespace orvanta {

class TransAnimateWidth;

/// The heat pump's thermometer, shown while the pump runs.
class PumpTempControl final : public platform::Component {
public:
    /// Up to this consumption the pump counts as off.
    static constexpr float kIdlePower = 1;

    void CheckPumpTemp(float f);
    void Refresh();
    /// Takes its scale from whichever curve was rebuilt last; the heat pump's is loaded last.
    void HandleCurveChanged(TimeValueModel::PropertyName property);

    static void Describe(platform::TypeBuilder<PumpTempControl>& type);

private:
    Ref<platform::SceneObject> pumpTempControl;
    Ref<TransAnimateWidth> _thermoScale;
    Ref<TimeValueModel> _timeValueModel;
    float _value = 0;
    float _valueMin = 0;
    float _valueMax = 1;
};

}
