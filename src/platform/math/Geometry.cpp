/*
 * Ray, plane and box arithmetic, without shared state. Both ray casts give a distance in units of
 * the ray's direction, which is a true length only while that is a unit vector.
 */
#include "platform/math/Geometry.h"

#include "platform/math/Vectors.h"

#include <algorithm>

namespace orvanta::platform {

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float along = -DistanceTo(ray.origin) / glm::dot(normal, ray.direction);
    // A parallel ray divides by zero and gives infinity, or NaN if it lies in the plane; both
    // count as no hit.
    if (!std::isfinite(along) || along < 0.0f) {
        return std::nullopt;
    }
    return along;
}

Bounds Bounds::FromCenter(Vector3 center, Vector3 size) {
    // A negative size is taken as positive, which keeps min at or below max.
    const Vector3 extents = glm::abs(size) * 0.5f;
    return {center - extents, center + extents};
}

std::array<Vector3, 8> Bounds::Corners() const {
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The bits of i choose the side: 5 is max.x, min.y, max.z.
        corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    }
    return corners;
}

void Bounds::Encapsulate(Vector3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 size = Size();
    Vector3 span(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // Sums how far each turned edge reaches. A quarter turn about z makes size (2, 4, 6) into
        // (4, 2, 6).
        span += glm::abs(Vector3(matrix[axis])) * size[axis];
    }
    return FromCenter(Vector3(matrix * Vector4(Center(), 1.0f)), span);
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Starting at 0 gives 0 from inside, and makes a box behind the origin fail the last test.
    float enter = 0.0f;
    float leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0.0f) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float first = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float second = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}
