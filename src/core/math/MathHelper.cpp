/*
 * Wraps, compares and clamps angles in degrees, and offers tolerance checks, remainders, fractions
 * and conversions between points and sphere coordinates. Signed angles are turned into the 0 to
 * 360 form where an arc may cross zero, and the clamped bound is wrapped back to the signed form.
 * The sphere functions work in radians with y as the upward axis.
 */
#include "core/math/MathHelper.h"

#include "platform/math/Scalar.h"

#include <cstdint>

namespace orvanta {

using platform::kFullTurn;
using platform::kHalfTurn;

std::unique_ptr<MathHelper::ValueCompareApproximately> MathHelper::GetValueCompareApproximately(
    ValueKind kind) {
    // The zero passed in serves only to select T; its value is not used.
    return VisitKind(kind, []<class T>(T) -> std::unique_ptr<ValueCompareApproximately> {
        return std::make_unique<ValueCompareApproximatelyOf<T>>();
    });
}

float MathHelper::ModAngle(float angle) {
    return ModAngle(angle, kFullTurn);
}

float MathHelper::ModAngle(float angle, float arc) {
    return ModAngle(angle, -arc * 0.5f, arc * 0.5f);
}

float MathHelper::ModAngle(float angle, float low, float high) {
    const double span = static_cast<double>(high) - low;
    // An empty or reversed range, or a value that is not finite, leaves the angle as it is.
    if (!std::isfinite(angle) || !std::isfinite(span) || span <= 0.0) {
        return angle;
    }
    // A whole number of turns ends on the bound that the angle came from.
    if (angle < low) {
        // For -180 to 180, an angle of -190 is 10 below the range and comes back as 170, while
        // -540 stays on the low bound, -180.
        const double rest = std::fmod(static_cast<double>(low) - angle, span);
        return rest == 0.0 ? low : static_cast<float>(high - rest);
    }
    if (angle > high) {
        // Likewise 190 gives -170, and 540 gives 180 rather than -180.
        const double rest = std::fmod(static_cast<double>(angle) - high, span);
        return rest == 0.0 ? high : static_cast<float>(low + rest);
    }
    return angle;
}

float MathHelper::AngleNegative180Positive180To0360(float angle) {
    // Adds a single turn, so the input is expected to be no lower than -360.
    return angle < 0.0f ? angle + kFullTurn : angle;
}

bool MathHelper::IsAngle0360InRange(float angle360, float left360, float right360) {
    // A left bound above the right one means an arc through zero: 350 to 10 holds both 355 and 5.
    if (left360 > right360) {
        return angle360 <= right360 || angle360 >= left360;
    }
    return left360 <= angle360 && angle360 <= right360;
}

float MathHelper::ClampAngle(float angle, float min, float max) {
    return platform::Clamp(ModAngle(angle), ModAngle(min), ModAngle(max));
}

float MathHelper::ClampAngleNegative180Positive180(float angle, float left, float right) {
    const float angle360 = AngleNegative180Positive180To0360(angle);
    const float left360 = AngleNegative180Positive180To0360(left);
    const float right360 = AngleNegative180Positive180To0360(right);
    if (IsAngle0360InRange(angle360, left360, right360)) {
        return angle;
    }
    // Unrolls an arc through zero so that its middle can be averaged. The point opposite that
    // middle divides the outside into a half nearer each bound. For -30 to 30 the bounds are 330
    // and 390, the middle 360 and the opposite 180: an angle of 100 lies between 30 and 180 and
    // gives 30, while -100, or 260, gives -30.
    const float arcEnd = left360 > right360 ? right360 + kFullTurn : right360;
    const float opposite = AngleNegative180Positive180To0360((left360 + arcEnd) * 0.5f - kHalfTurn);
    return ModAngle(IsAngle0360InRange(angle360, right360, opposite) ? right : left);
}

int MathHelper::Mod(int value, int modulo) {
    if (modulo == 0) {
        return value;
    }
    // Widened because the lowest int has no positive counterpart in int.
    const std::int64_t size = std::abs(static_cast<std::int64_t>(modulo));
    // The result takes no negative sign: -1 with modulo 3 goes from -1 to 2, and 2 stays 2.
    return static_cast<int>((value % size + size) % size);
}

float MathHelper::Sign(float value) {
    return static_cast<float>((value > 0.0f) - (value < 0.0f));
}

bool MathHelper::ValueIsApproximately(float value, float targetValue, float epsilon) {
    return std::abs(value - targetValue) <= epsilon;
}

bool MathHelper::ValueIsApproximately(int value, int targetValue, int epsilon) {
    // The 64-bit difference cannot overflow, even between the lowest and highest int.
    return std::abs(static_cast<std::int64_t>(value) - targetValue) <= epsilon;
}

bool MathHelper::ValueIsApproximately(Vector2 value, Vector2 targetValue, float epsilon) {
    return ValueIsApproximately(value.x, targetValue.x, epsilon) &&
           ValueIsApproximately(value.y, targetValue.y, epsilon);
}

bool MathHelper::ValueIsApproximately(Vector3 value, Vector3 targetValue, float epsilon) {
    return ValueIsApproximately(Vector2(value), Vector2(targetValue), epsilon) &&
           ValueIsApproximately(value.z, targetValue.z, epsilon);
}

float MathHelper::Frac(float value) {
    // Mirrors around zero: -1.25 gives 0.25, where FracLoopNegative gives 0.75.
    return FracLoopNegative(std::abs(value));
}

float MathHelper::FracLoopNegative(float value) {
    return value - std::floor(value);
}

float MathHelper::InverseLerp(float a, float b, float value) {
    // Not clamped: 25 between 10 and 20 gives 1.5.
    return (value - a) / (b - a);
}

void MathHelper::GetSphereCoordinates(Vector3 center, Vector3 point, float& elevationRad,
                                      float& azimutRad) {
    float distance = 0.0f;
    GetSphereCoordinates(center, point, elevationRad, azimutRad, distance);
}

void MathHelper::GetSphereCoordinates(Vector3 center, Vector3 point, float& elevationRad,
                                      float& azimutRad, float& distance) {
    const Vector3 offset = point - center;
    distance = glm::length(offset);
    // Rounding may push the ratio slightly past 1, where acos has no result. The angle is measured
    // from straight up, so a level point gives a quarter turn.
    elevationRad = std::acos(platform::Clamp(offset.y / distance, -1.0f, 1.0f));
    azimutRad = std::atan2(offset.z, offset.x);
}

Vector3 MathHelper::GetSphereCoordinatesVector(float elevationRad, float azimutRad) {
    const float radius = std::sin(elevationRad);
    // Reverses the angles above into a vector of length one.
    return {radius * std::cos(azimutRad), std::cos(elevationRad), radius * std::sin(azimutRad)};
}

Vector3 MathHelper::GetSphereCoordinatesPoint(Vector3 center, float elevationRad, float azimutRad,
                                              float distance) {
    return center + GetSphereCoordinatesVector(elevationRad, azimutRad) * distance;
}

}
