#pragma once

#include "platform/base/Types.h"

#include <array>
#include <optional>

namespace orvanta::platform {

struct Ray {
    Vector3 origin{0.0f};
    /// A unit vector.
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side that the normal points to.
    float DistanceTo(Vector3 point) const { return glm::dot(normal, point) + distance; }

    /// How far along the ray the plane lies; none when it is parallel or behind the origin.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    static Bounds FromCenter(Vector3 center, Vector3 size);

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * 0.5f; }
    std::array<Vector3, 8> Corners() const;

    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, min, max); }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    /// The box around this one after an affine transform.
    Bounds Transformed(const Matrix4& matrix) const;

    /// How far along the ray it enters the box; 0 from inside, none on a miss.
    std::optional<float> Raycast(const Ray& ray) const;

    bool operator==(const Bounds&) const = default;
};

}
