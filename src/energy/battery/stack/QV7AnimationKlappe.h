#pragma once

#include "core/values/Pair.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Transform.h"

namespace orvanta {

/// Turns a flap of the battery about its z axis, between the two angles of a range.
class QV7AnimationKlappe final : public platform::Component {
public:
    void SetProgress(float progress) {
        if (_transform) {
            _transform->SetLocalEulerAngles(
                {0, 0, platform::Lerp(_range.Key(), _range.Value(), progress)});
        }
    }

    static void Describe(platform::TypeBuilder<QV7AnimationKlappe>& type) {
        type.Field("_transform", &QV7AnimationKlappe::_transform)
            .Field("_range", &QV7AnimationKlappe::_range)
            .Handler("Progress", &QV7AnimationKlappe::SetProgress);
    }

private:
    Ref<platform::Transform> _transform;
    PairFloatFloat _range;
};

}
