#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Component.h"

#include <vector>

namespace orvanta {

class FloatCalculatorModule : public platform::Component {
public:
    virtual float GetValue() = 0;
};

/// Takes the smallest or the largest of its modules' values in each frame, within a range.
class FloatCalculator final : public platform::Component {
public:
    enum class Mode { Min, Max };

    float Value() const { return _value; }
    void SetValue(float value);
    /// A new bound moves the value into the range, without an event.
    float ValueMin() const { return _valueMin; }
    void SetValueMin(float value);
    float ValueMax() const { return _valueMax; }
    void SetValueMax(float value);
    Mode ModeCurrent() const { return _mode; }
    void SetModeCurrent(Mode value) { _mode = value; }
    FloatArgumentEvent& ValueChanged() { return _valueChanged; }

    void Update() override;

    static void Describe(platform::TypeBuilder<FloatCalculator>& type);

private:
    float _valueMin = 0;
    float _valueMax = 1;
    Mode _mode = Mode::Min;
    std::vector<Ref<FloatCalculatorModule>> _modules;
    float _value = platform::kLargestFloat;
    FloatArgumentEvent _valueChanged;
};

}
