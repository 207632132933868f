#pragma once

#include "platform/render/mesh/Primitives.h"
#include "platform/render/objects/Renderer.h"

namespace orvanta::platform {

class Transform;

/// Draws a rigid mesh.
class MeshRenderer final : public Renderer {
public:
    /// The mesh that was set, or else that of the shape.
    Mesh* SharedMesh() const;
    void SetSharedMesh(Mesh* mesh) { _mesh = mesh; }
    void SetShape(Primitive shape) { _shape = shape; }

    Mesh* DrawnMesh() override { return SharedMesh(); }

    static void Describe(TypeBuilder<MeshRenderer>& type);

private:
    Shared<Mesh> _mesh;
    std::optional<Primitive> _shape;
};

/// Draws a mesh that follows bones. The pose is worked out on the processor when a bone has moved.
class SkinnedMeshRenderer final : public Renderer {
public:
    Mesh* SharedMesh() const { return _mesh; }
    /// One bone for each of the mesh's bind poses.
    void SetSkin(Mesh* mesh, std::vector<Ref<Transform>> bones);

    /// Fills `baked` with the current pose, in this transform's space.
    void Bake(Mesh& baked) const;

    Mesh* DrawnMesh() override;

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

private:
    std::vector<Matrix4> Pose() const;

    Shared<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
    Shared<Mesh> _posed;
    std::vector<Matrix4> _pose;
};

}
