#pragma once

#include "platform/base/Types.h"

namespace orvanta {

namespace platform {
template <class T>
class TypeBuilder;
}

/// How a driver's values follow its input. Speeds are per second and times are seconds. Each step
/// covers the frame's unscaled time, and the caller keeps the velocity.
struct CameraSmoothing {
    float _fMaxSpeedDistance = 2.0f;
    float _fMaxSpeedTarget = 2.0f;
    float _fMaxSpeedAngle = 50.0f;
    float _fMaxSpeedFOV = 60.0f;
    float _fSmoothTimeDistance = 0.5f;
    float _fSmoothTimeTarget = 0.5f;
    float _fSmoothTimeAngle = 0.25f;
    float _fSmoothTimeFOV = 0.25f;

    /// Takes the short way round.
    float SmoothDampAngle(float current, float target, float& currentVelocity) const;
    /// Does not wrap.
    float SmoothDampAngleDefault(float current, float target, float& currentVelocity) const;
    float SmoothDampDistance(float current, float target, float& currentVelocity) const;
    Vector3 SmoothDampTarget(Vector3 current, Vector3 target, Vector3& currentVelocity) const;
    float SmoothDampFov(float current, float target, float& currentVelocity) const;

    static void Describe(platform::TypeBuilder<CameraSmoothing>& type);
};

}
