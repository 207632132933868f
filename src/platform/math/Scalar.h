#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace orvanta::platform {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;
inline constexpr float kFullTurn = 360.0f;
inline constexpr float kHalfTurn = 180.0f;
inline constexpr float kQuarterTurn = 90.0f;
inline constexpr float kLargestFloat = std::numeric_limits<float>::max();
inline constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr int kLargestInt = std::numeric_limits<int>::max();

/// Unlike std::clamp this accepts crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// For floats, vectors and colours. Extrapolates for a fraction outside 0..1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

/// Where `value` lies between the two, limited to 0..1; 0 for an empty range.
float InverseLerp(float from, float to, float value);

/// Eases in and out between the two values.
float SmoothStep(float from, float to, float fraction);

float MoveTowards(float current, float target, float maxStep);

/// Wraps into 0..length.
float Repeat(float value, float length);

/// The shortest signed turn from one angle to another, in degrees; a half turn is +180.
float DeltaAngle(float from, float to);

/// Takes the short way round; the result is not wrapped.
float LerpAngle(float from, float to, float fraction);

/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Halves go to the even neighbour.
float Round(float value);

/// These saturate at the limits of int, and turn NaN into 0.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

}
