#pragma once

#include "platform/render/Graphics.h"

namespace orvanta::platform {

class Renderer;

/// A shader that takes the place of every material's own.
struct Replacement {
    Shader* shader = nullptr;
    std::string_view tag;
};

/// The six planes around what a matrix projects.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// May say yes to a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> _planes;
};

/// One sub-mesh with its material.
struct DrawItem {
    Mesh* mesh = nullptr;
    int subMesh = 0;
    Material* material = nullptr;
    Matrix4 model{1};
    Bounds bounds;
    const PropertyBlock* overrides = nullptr;
    bool receivesShadows = false;
    int queue = 0;
    float order = 0;
};

/// What one camera draws. It points into the scene, so no hook may run while it is in use.
class DrawList {
public:
    void Add(Renderer& renderer);
    void Add(const QueuedMesh& queued);

    /// By queue; within one, opaque things from near to far and the others from far to near.
    void Sort(Vector3 eye);

    const std::vector<DrawItem>& Items() const { return _items; }
    std::span<const DrawItem> Opaque() const;
    std::span<const DrawItem> Transparent() const;

private:
    std::vector<DrawItem> _items;
};

}
