/*
 * Builds node trees and walks them. A Builder pairs a target node with a local origin: At and
 * Scaled change the origin, Group the node, Pivot both. Add is where geometry lands, with tint,
 * tiling and origin worked into the vertices so that shapes of one material merge into one part.
 */
#include "sample/kit/Node.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

namespace orvanta::sample {
namespace {

void Walk(Node& node, const Matrix4& parent, const NodeNames& skipped,
          const std::function<void(Part&, const Matrix4&)>& visit) {
    // Names match at any depth, the root included.
    if (std::ranges::find(skipped, node.name) != skipped.end()) {
        return;
    }
    const Matrix4 matrix = parent * node.Transform();
    for (Part& part : node.parts) {
        visit(part, matrix);
    }
    for (Node& child : node.children) {
        Walk(child, matrix, skipped, visit);
    }
}

/// Maps a repeating texture along whichever axis the surface faces most.
Vector2 Projected(const Vertex& vertex) {
    const Vector3 facing = glm::abs(vertex.normal);
    const Vector3& point = vertex.position;
    if (facing.y > facing.x && facing.y > facing.z) {
        return {point.x, -point.z};
    }
    return {facing.x > facing.z ? point.z : point.x, -point.y};
}

}

Node& Node::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &Node::name);
    if (child == children.end()) {
        throw std::runtime_error(name + " has no node " + std::string(path));
    }
    // For "Roof/Modules" this finds Roof here and asks it for Modules.
    return slash == std::string_view::npos ? *child : child->Find(path.substr(slash + 1));
}

void ForEachPart(Node& root, const NodeNames& skipped,
                 const std::function<void(Part&, const Matrix4&)>& visit) {
    Walk(root, Matrix4{1}, skipped, visit);
}

Builder Builder::At(Vector3 position, float yaw, float pitch) const {
    Builder moved = *this;
    moved._origin = _origin * Placement(position, yaw, pitch);
    return moved;
}

Builder Builder::Scaled(float factor) const {
    Builder scaled = *this;
    scaled._origin = glm::scale(_origin, Vector3{factor});
    return scaled;
}

Builder Builder::Group(const std::string& name) const {
    std::list<Node>& children = _node->children;
    const auto child = std::ranges::find(children, name, &Node::name);
    Builder group = *this;
    // Builders keep raw node pointers, which stay valid because a list does not move its elements
    // when it grows.
    group._node = child != children.end() ? &*child : &children.emplace_back(Node{name});
    return group;
}

Builder Builder::Pivot(const std::string& name, Vector3 position) const {
    Builder pivot = At(position).Group(name);
    // The offset moves from the origin into the node, so vertices are stored relative to the
    // pivot: an origin at x = 1 and a position of y = 2 give a node at (1, 2, 0). Turn and scale
    // stay in the origin. An existing node of that name would be moved.
    pivot._node->position = pivot._origin[3];
    pivot._origin[3] = {0, 0, 0, 1};
    return pivot;
}

void Builder::Add(const Shape& shape, const Finish& finish) const {
    Shape finished = shape;
    for (Vertex& vertex : finished.vertices) {
        vertex.color *= finish.tint;
        if (finish.material->tile > 0) {
            // Projected before the origin is applied, so the pattern follows the shape when a
            // Builder turns it. On a floor with a tile of 0.5, x = 1.2 gives u = 2.4.
            vertex.uv = Projected(vertex) / finish.material->tile;
        }
    }
    std::vector<Part>& parts = _node->parts;
    // Compares pointers: equal materials made separately stay separate parts.
    const auto found = std::ranges::find(parts, finish.material, &Part::material);
    Part& part = found != parts.end() ? *found : parts.emplace_back(Part{finish.material, {}});
    part.shape.Append(finished.Transformed(_origin));
}

}
