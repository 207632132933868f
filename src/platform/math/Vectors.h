#pragma once

#include "platform/base/Types.h"
#include "platform/math/Scalar.h"

namespace orvanta::platform {

template <glm::length_t N>
float SquaredLength(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : glm::vec<N, float>(0.0f);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0.0f ? vector * (maxLength / length) : vector;
}

/// Less than a hundred-thousandth apart.
template <glm::length_t N>
bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    constexpr float kSquaredTolerance = 1e-10f;
    return SquaredLength(a - b) < kSquaredTolerance;
}

template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

/// The direction on the ground plane, as a unit vector; zero when it points straight up or down.
inline Vector3 Flattened(Vector3 direction) {
    return Normalized(Vector3(direction.x, 0.0f, direction.z));
}

/// The unsigned angle between two directions in degrees; 0 when either has no length.
inline float AngleBetween(Vector3 a, Vector3 b) {
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadiansToDegrees;
}

/// Transforms a point, with the perspective divide.
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    const Vector4 result = matrix * Vector4(point, 1.0f);
    return Vector3(result) / result.w;
}

/// Transforms a direction: the translation does not apply.
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 direction) {
    return Vector3(matrix * Vector4(direction, 0.0f));
}

}
