#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "sample/kit/Material.h"
#include "sample/kit/Shape.h"

namespace orvanta::sample {

/// All triangles of a node that share a material: one draw call.
struct Part {
    std::shared_ptr<const Material> material;
    Shape shape;
};

/// A named piece of a model, which scenes can find, move, fade or switch.
struct Node {
    std::string name;
    Vector3 position{};
    float yaw = 0;
    float pitch = 0;
    /// Holds for the descendants too.
    bool castsShadows = true;
    std::vector<Part> parts{};
    std::list<Node> children{};

    Matrix4 Transform() const { return Placement(position, yaw, pitch); }
    /// The descendant at a name path such as "Roof/Modules"; throws when there is none.
    Node& Find(std::string_view path);
};

/// Names of nodes that a walk leaves out, with everything below them.
using NodeNames = std::vector<std::string>;

/// Calls `visit` for every part, with the matrix that takes it to the space `root` stands in.
void ForEachPart(Node& root, const NodeNames& skipped,
                 const std::function<void(Part&, const Matrix4&)>& visit);

/// Adds shapes to a node from a local origin. Cheap to copy.
class Builder {
public:
    Builder(Node& node) : _node(&node) {} // NOLINT: a node is its own plainest builder

    Builder At(Vector3 position, float yaw = 0, float pitch = 0) const;
    Builder Scaled(float factor) const;
    /// Goes on in a child node, which is made on first use; the local origin stays where it is.
    Builder Group(const std::string& name) const;
    /// Makes a child node whose own origin is `position`: a pivot, or an anchor when left empty.
    Builder Pivot(const std::string& name, Vector3 position) const;

    void Add(const Shape& shape, const Finish& finish) const;

private:
    Node* _node;
    Matrix4 _origin{1};
};

}
