/*
 * Combines the values of several modules into one value and raises an event when the result
 * changes. Update folds the modules into a minimum or maximum, and SetValue clamps the result and
 * decides whether there is anything to tell.
 */
#include "content_framework/state/FloatCalculator.h"

#include "platform/reflect/TypeBuilder.h"

#include <utility>

namespace orvanta {

void FloatCalculator::SetValue(float value) {
    value = platform::Clamp(value, _valueMin, _valueMax);
    // The value is stored before the event, so a listener that reads it back gets the new one.
    // Clamping comes first: in a range of 0 to 1, going from 1 to 5 is no change and raises
    // nothing.
    if (std::exchange(_value, value) != value) {
        _valueChanged.Raise(value);
    }
}

void FloatCalculator::SetValueMin(float value) {
    if (std::exchange(_valueMin, value) != value) {
        _value = std::max(_value, value);
    }
}

void FloatCalculator::SetValueMax(float value) {
    if (std::exchange(_valueMax, value) != value) {
        _value = std::min(_value, value);
    }
}

void FloatCalculator::Update() {
    const bool largest = _mode == Mode::Max;
    // The start is the bound that any module within the range can replace, and it is the result
    // when there are no modules: _valueMin for Max, _valueMax for Min.
    float value = largest ? _valueMin : _valueMax;
    for (FloatCalculatorModule* module : _modules) {
        // Once the far bound is reached, further modules could not alter the clamped result, so
        // they are not asked. In Max mode with a range of 0 to 1, modules giving 0.3, 1.2 and 0.5
        // stop after the second, and SetValue cuts 1.2 to 1.
        if (largest ? value >= _valueMax : value <= _valueMin) {
            break;
        }
        if (module) {
            value =
                largest ? std::max(value, module->GetValue()) : std::min(value, module->GetValue());
        }
    }
    SetValue(value);
}

void FloatCalculator::Describe(platform::TypeBuilder<FloatCalculator>& type) {
    type.Field("_valueMin", &FloatCalculator::_valueMin)
        .Field("_valueMax", &FloatCalculator::_valueMax)
        .Field("_mode", &FloatCalculator::_mode)
        .Field("_modules", &FloatCalculator::_modules)
        .Field("_valueChanged", &FloatCalculator::_valueChanged)
        .Property("Value", &FloatCalculator::Value, &FloatCalculator::SetValue)
        .Property("ValueMin", &FloatCalculator::ValueMin, &FloatCalculator::SetValueMin)
        .Property("ValueMax", &FloatCalculator::ValueMax, &FloatCalculator::SetValueMax)
        .Property("ModeCurrent", &FloatCalculator::ModeCurrent, &FloatCalculator::SetModeCurrent);
}

}
