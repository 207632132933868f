/*
 * Scalar helpers for blending, angles and rounding; they keep no state, and the integer
 * conversions all end in TruncateToInt.
 */
#include "platform/math/Scalar.h"

#include <algorithm>

namespace orvanta::platform {

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float fraction) {
    const float t = Clamp01(fraction);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float current, float target, float maxStep) {
    // Returning the target itself prevents stepping past it.
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    return target > current ? current + maxStep : current - maxStep;
}

float Repeat(float value, float length) {
    // -30 with a length of 360 gives -30 + 360 = 330. The clamp catches rounding just outside the
    // range.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    // The remainder is exact, so that small differences keep their precision.
    const float delta = std::remainder(to - from, kFullTurn);
    return delta == -kHalfTurn ? kHalfTurn : delta;
}

float LerpAngle(float from, float to, float fraction) {
    return from + DeltaAngle(from, to) * Clamp01(fraction);
}

bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    constexpr float kAbsoluteTolerance = 8.0f * kSmallestFloat;
    const float magnitude = std::max(std::abs(a), std::abs(b));
    // The absolute part lets two zeros pass, as the comparison is strict.
    return std::abs(b - a) < std::max(kRelativeTolerance * magnitude, kAbsoluteTolerance);
}

float Round(float value) {
    return std::nearbyint(value);
}

int TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Limited before the cast, because converting a double beyond int's range is undefined.
    return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), kLargestInt));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

}
