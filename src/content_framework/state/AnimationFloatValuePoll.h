#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/values/Pair.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Component.h"

#include <string>

namespace orvanta {

namespace platform {
class Animator;
}

/// Turns an animator's float parameter into an event, clamped first and then multiplied.
class AnimationFloatValuePoll final : public platform::Component {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    float ValueMultiplier() const { return _valueMultiplier; }
    void SetValueMultiplier(float value) { _valueMultiplier = value; }
    FloatArgumentEvent& ValueChanged() { return _valueChanged; }

    void Created() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<AnimationFloatValuePoll>& type);

private:
    Ref<platform::Animator> _animator;
    std::string _propertyID;
    /// The parameter's ID, from its name at creation.
    int _propertyIDHash = 0;
    bool _clamp = false;
    PairFloatFloat _clampRange;
    float _valueMultiplier = 1;
    FloatArgumentEvent _valueChanged;
    float _value = platform::kLargestFloat;
};

}
