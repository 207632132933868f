/*
 * Moves a value one frame closer to its target, using the pair of smoothing time and top speed
 * that belongs to its kind. Nothing is remembered here: the caller passes the velocity by
 * reference and must hand in the same variable for the same value on the next frame. The elapsed
 * time is read inside each call, so a value should be advanced once per frame; a second call would
 * move it by another frame's worth.
 */
#include "input_camera/controller/CameraSmoothing.h"

#include "platform/math/SmoothDamp.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"

namespace orvanta {

using platform::Time;

float CameraSmoothing::SmoothDampAngle(float current, float target, float& currentVelocity) const {
    return platform::SmoothDampAngle(current, target, currentVelocity, _fSmoothTimeAngle,
                                     _fMaxSpeedAngle, Time::UnscaledDelta());
}

// Shares the angle settings with SmoothDampAngle but treats the angle as a plain number. From 350
// to 10 it runs down through 340 degrees, where SmoothDampAngle goes up by 20.
float CameraSmoothing::SmoothDampAngleDefault(float current, float target,
                                              float& currentVelocity) const {
    return platform::SmoothDamp(current, target, currentVelocity, _fSmoothTimeAngle,
                                _fMaxSpeedAngle, Time::UnscaledDelta());
}

float CameraSmoothing::SmoothDampDistance(float current, float target,
                                          float& currentVelocity) const {
    return platform::SmoothDamp(current, target, currentVelocity, _fSmoothTimeDistance,
                                _fMaxSpeedDistance, Time::UnscaledDelta());
}

Vector3 CameraSmoothing::SmoothDampTarget(Vector3 current, Vector3 target,
                                          Vector3& currentVelocity) const {
    return platform::SmoothDamp(current, target, currentVelocity, _fSmoothTimeTarget,
                                _fMaxSpeedTarget, Time::UnscaledDelta());
}

float CameraSmoothing::SmoothDampFov(float current, float target, float& currentVelocity) const {
    return platform::SmoothDamp(current, target, currentVelocity, _fSmoothTimeFOV, _fMaxSpeedFOV,
                                Time::UnscaledDelta());
}

void CameraSmoothing::Describe(platform::TypeBuilder<CameraSmoothing>& type) {
    type.Field("_fMaxSpeedDistance", &CameraSmoothing::_fMaxSpeedDistance)
        .Field("_fMaxSpeedTarget", &CameraSmoothing::_fMaxSpeedTarget)
        .Field("_fMaxSpeedAngle", &CameraSmoothing::_fMaxSpeedAngle)
        .Field("_fMaxSpeedFOV", &CameraSmoothing::_fMaxSpeedFOV)
        .Field("_fSmoothTimeDistance", &CameraSmoothing::_fSmoothTimeDistance)
        .Field("_fSmoothTimeTarget", &CameraSmoothing::_fSmoothTimeTarget)
        .Field("_fSmoothTimeAngle", &CameraSmoothing::_fSmoothTimeAngle)
        .Field("_fSmoothTimeFOV", &CameraSmoothing::_fSmoothTimeFOV);
}

}
