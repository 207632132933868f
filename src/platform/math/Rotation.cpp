/*
 * Builds, blends and measures quaternions, and converts them to and from Euler angles in degrees.
 * Results are normalised where rounding could add up. Inputs that define no direction fall back to
 * no rotation or to another axis.
 */
#include "platform/math/Rotation.h"

#include "platform/math/Vectors.h"

namespace orvanta::platform {
namespace {

const Quaternion kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);
constexpr float kParallelLimit = 1e-6f;

float ToFullTurnDegrees(double radians) {
    // Rounding noise just below zero must not read as 360.
    constexpr float kNoise = 1e-4f;
    const auto degrees = static_cast<float>(radians * 180.0 / std::numbers::pi);
    if (std::abs(degrees) < kNoise) {
        return 0.0f;
    }
    // -90 becomes 270, while -0.00001 has already become 0.
    return degrees < 0.0f ? degrees + kFullTurn : degrees;
}

}

Quaternion FromEuler(Vector3 degrees) {
    // The rightmost factor acts first, which gives the order roll, pitch, yaw.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) *
           AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    constexpr double kPoleLimit = 1e-4;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const double pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, forward has no x or z to read a yaw from, and yaw and roll turn
    // about the same line. The right axis then gives the yaw, and the roll is 0.
    const bool atPole = level < kPoleLimit;
    const double yaw =
        atPole ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
    const double roll = atPole ? 0.0 : std::atan2(axes[0].y, axes[1].y);
    return {ToFullTurnDegrees(pitch), ToFullTurnDegrees(yaw), ToFullTurnDegrees(roll)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0.0f) ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0.0f)) {
        return kNoRotation;
    }
    const Vector3 x = Normalized(glm::cross(Normalized(up), z));
    // `up` is parallel to `forward`, so it cannot fix the side axis.
    if (x == Vector3(0.0f)) {
        return FromToRotation(kForward, z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions the cross product below vanishes. A half turn about an axis at right
    // angles does the job, with `other` chosen so as not to be parallel to `from`.
    if (cosine < kParallelLimit - 1.0f) {
        const Vector3 other = std::abs(from.x) < std::abs(from.y) + std::abs(from.z) ? kRight : kUp;
        return AngleAxis(kHalfTurn, glm::cross(from, other));
    }
    // Normalising halves the angle: at 90 degrees w is 1 and the axis part has length 1, giving
    // the cosine and sine of 45.
    return glm::normalize(Quaternion(1.0f + cosine, glm::cross(from, to)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

float AngleBetween(Quaternion a, Quaternion b) {
    const Quaternion difference = glm::conjugate(a) * b;
    const float sine = glm::length(Vector3(difference.x, difference.y, difference.z));
    // A quaternion and its negative are the same rotation, hence the absolute value. The arc
    // tangent stays exact for tiny angles, where an arc cosine does not.
    return 2.0f * std::atan2(sine, std::abs(difference.w)) * kRadiansToDegrees;
}

}
