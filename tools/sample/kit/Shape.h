#pragma once

#include <vector>

#include "sample/kit/Space.h"

namespace orvanta::sample {

struct Vertex {
    Vector3 position{};
    Vector3 normal{};
    Vector2 uv{};
    /// Linear; multiplies the material's colour. Tint and occlusion both end up here.
    Vector3 color{1};
};

/// A placement: turned about x (pitch), then about y (yaw), then moved.
Matrix4 Placement(Vector3 position, float yaw = 0, float pitch = 0);

/// Triangles without a material.
struct Shape {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t AddVertex(const Vertex& vertex);
    /// Winds the triangle to face the way its vertices' normals do; drops one without area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void Append(const Shape& other);

    Shape Transformed(const Matrix4& matrix) const;
    Shape At(Vector3 position, float yaw = 0, float pitch = 0) const;
    Shape Scaled(Vector3 factors) const;
    Shape Rolled(float degrees) const;
    /// Every triangle shaded as the flat face it is.
    Shape Faceted() const;
};

}
