/*
 * Reads an animator's float on each update and raises an event when the processed value differs
 * from the last. Created turns the parameter's name into an ID, Update reads by that ID, and
 * SetValue does the rest, also for values set through the property.
 */
#include "content_framework/state/AnimationFloatValuePoll.h"

#include "platform/animation/Animator.h"
#include "platform/reflect/TypeBuilder.h"

#include <utility>

namespace orvanta {

// With the range 0 to 1 and multiplier 100, 1.5 becomes 100; a following 2 also gives 100 and
// raises nothing.
void AnimationFloatValuePoll::SetValue(float value) {
    value = (_clamp ? platform::Clamp(value, _clampRange.Key(), _clampRange.Value()) : value) *
            _valueMultiplier;
    // Stored before raising, so listeners read the new value. The field starts at the largest
    // float, so a first 0 is reported.
    if (std::exchange(_value, value) != value) {
        _valueChanged.Raise(value);
    }
}

void AnimationFloatValuePoll::Created() {
    _propertyIDHash = platform::Animator::StringToHash(_propertyID);
}

void AnimationFloatValuePoll::Update() {
    if (_animator) {
        SetValue(_animator->GetFloat(_propertyIDHash));
    }
}

void AnimationFloatValuePoll::Describe(platform::TypeBuilder<AnimationFloatValuePoll>& type) {
    type.Field("_animator", &AnimationFloatValuePoll::_animator)
        .Field("_propertyID", &AnimationFloatValuePoll::_propertyID)
        .Field("_clamp", &AnimationFloatValuePoll::_clamp)
        .Field("_clampRange", &AnimationFloatValuePoll::_clampRange)
        .Field("_valueMultiplier", &AnimationFloatValuePoll::_valueMultiplier)
        .Field("ValueChanged", &AnimationFloatValuePoll::_valueChanged)
        .Property("Value", &AnimationFloatValuePoll::Value, &AnimationFloatValuePoll::SetValue)
        .Property("ValueMultiplier", &AnimationFloatValuePoll::ValueMultiplier,
                  &AnimationFloatValuePoll::SetValueMultiplier);
}

}
