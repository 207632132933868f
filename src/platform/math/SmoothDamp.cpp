/*
 * Eases a value towards a target that may move, one step per call. The caller keeps the velocity
 * and hands it back each time, as it is the only memory between steps. Every overload ends in
 * SpringStep.
 */
#include "platform/math/SmoothDamp.h"

#include "platform/math/Vectors.h"

#include <algorithm>

namespace orvanta::platform {
namespace {

// Keeps the frequency finite for a smoothing time of 0.
constexpr float kShortestSmoothTime = 1e-4f;
constexpr float kArrivalDistance = 1e-3f;

// A critically damped spring. Its decay over a step is a cubic approximation of exp(-x), the one
// with which the scenes' smoothing times were chosen.
template <class T>
T SpringStep(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // A step of zero, below zero or NaN changes neither the position nor the velocity.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const float frequency = 2.0f / smoothTime;
    const float x = frequency * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const T remaining = target - current;
    // Limiting the stretch limits the speed: 10 units a second over 0.5 seconds pulls as if the
    // target were at most 5 units away.
    const T stretch = -ClampLength(remaining, std::max(maxSpeed, 0.0f) * smoothTime);
    const T drift = (velocity + frequency * stretch) * deltaTime;
    const T next = current + ((stretch + drift) * decay - stretch);
    velocity = (velocity - frequency * drift) * decay;

    // True once the step lands on or passes the target, so it ends there without swinging back.
    const bool reached = glm::dot(remaining, next - target) >= 0.0f;
    // Close to the target a step becomes too small for a float to show; it would never arrive.
    const bool stalled = next == current && glm::length(remaining) < kArrivalDistance;
    if (reached || stalled) {
        velocity = T(0.0f);
        return target;
    }
    return next;
}

}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // The second component starts at 0 and stays 0, so this follows the vector path exactly.
    Vector2 speed(velocity, 0.0f);
    const Vector2 next = SmoothDamp(Vector2(current, 0.0f), Vector2(target, 0.0f), speed,
                                    smoothTime, maxSpeed, deltaTime);
    velocity = speed.x;
    return next.x;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    return SpringStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    return SpringStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    // From 350 to 10 the spring aims at 370, so the result can pass 360 and is not wrapped.
    const float nearest = current + DeltaAngle(current, target);
    return SmoothDamp(current, nearest, velocity, smoothTime, maxSpeed, deltaTime);
}

}
