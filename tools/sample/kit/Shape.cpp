/*
 * Implements the indexed triangle mesh that models are made of: adding vertices and triangles,
 * joining shapes, and transforms that return changed copies. Vertex normals decide which side of a
 * triangle is the front, so they must be set before AddTriangle.
 */
#include "sample/kit/Shape.h"

#include <span>

#include <glm/gtc/matrix_transform.hpp>

namespace orvanta::sample {

Matrix4 Placement(Vector3 position, float yaw, float pitch) {
    const Matrix4 moved = glm::translate(Matrix4{1}, position);
    // Pitch acts first, then yaw, then the move: a yaw of 90 turns the point (0, 0, 1) to (1, 0,
    // 0).
    return glm::rotate(glm::rotate(moved, glm::radians(yaw), kUp), glm::radians(pitch), kEast);
}

std::uint32_t Shape::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float kNoArea = 1e-9F;
    const Vector3 corner = vertices[a].position;
    const Vector3 face = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
    // Dropping triangles without area also spares Faceted from normalizing a zero vector.
    if (glm::length(face) < kNoArea) {
        return;
    }
    // Turns the triangle to agree with its normals, so callers may list the corners either way
    // round.
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

void Shape::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Shape::Append(const Shape& other) {
    // Taken before the insert: appended to 4 vertices, index 2 becomes 6. The other shape must not
    // be this one, whose indices grow during the loop.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        indices.push_back(first + index);
    }
}

Shape Shape::Transformed(const Matrix4& matrix) const {
    // The inverse transpose keeps normals square to the surface under uneven scaling. It needs an
    // invertible matrix, so no scale factor may be 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3{matrix}));
    Shape result = *this;
    for (Vertex& vertex : result.vertices) {
        vertex.position = matrix * glm::vec4{vertex.position, 1};
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }
    // A mirroring matrix reverses the winding, so two corners of each triangle trade places.
    if (glm::determinant(normalMatrix) < 0) {
        for (std::size_t index = 0; index < indices.size(); index += 3) {
            std::swap(result.indices[index], result.indices[index + 1]);
        }
    }
    return result;
}

Shape Shape::At(Vector3 position, float yaw, float pitch) const {
    return Transformed(Placement(position, yaw, pitch));
}

Shape Shape::Scaled(Vector3 factors) const {
    return Transformed(glm::scale(Matrix4{1}, factors));
}

Shape Shape::Faceted() const {
    Shape result;
    for (std::size_t index = 0; index < indices.size(); index += 3) {
        const std::span corners = std::span(indices).subspan(index, 3);
        const auto point = [&](int corner) { return vertices[corners[corner]].position; };
        // The winding decides where the normal points. Corners are no longer shared: 12 triangles
        // give 36 vertices.
        const Vector3 normal = glm::normalize(glm::cross(point(1) - point(0), point(2) - point(0)));
        for (const std::uint32_t corner : corners) {
            result.indices.push_back(result.AddVertex(vertices[corner]));
            result.vertices.back().normal = normal;
        }
    }
    return result;
}

Shape Shape::Rolled(float degrees) const {
    return Transformed(glm::rotate(Matrix4{1}, glm::radians(degrees), kNorth));
}

}
