#pragma once

#include "platform/base/Types.h"

namespace orvanta::platform {

/// One step of a critically damped spring that arrives in about `smoothTime` seconds, moves at
/// about `maxSpeed` at most and never passes the target. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);

/// The same for degrees, the short way round; the result is not wrapped.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);

}
