/*
 * Turns the object on each update by its rate times the time step, which keeps the speed
 * independent of the frame rate.
 */
#pragma once

#include "platform/math/Rotation.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace orvanta {

/// Spins its object about its own axes.
class RotateTransform final : public platform::Component {
public:
    // At 90 degrees a second, a step of 0.02 seconds turns it by 1.8 degrees.
    void Update() override {
        GetTransform().Rotate(platform::FromEuler(_v3Angles * platform::Time::Delta()));
    }

    static void Describe(platform::TypeBuilder<RotateTransform>& type) {
        type.Field("_v3Angles", &RotateTransform::_v3Angles);
    }

private:
    /// Degrees a second.
    Vector3 _v3Angles{0};
};

}
