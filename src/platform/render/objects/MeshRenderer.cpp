/*
 * Supplies the meshes that renderers draw, either as they are or deformed by bones. For skinning,
 * Pose gives a matrix for each bind pose, Bake blends them for each vertex, and DrawnMesh repeats
 * that only when the pose differs from the last one.
 */
#include "platform/render/objects/MeshRenderer.h"

#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace orvanta::platform {

Mesh* MeshRenderer::SharedMesh() const {
    return _mesh || !_shape ? _mesh.Get() : PrimitiveMesh(*_shape).Get();
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("Mesh", &MeshRenderer::_mesh).Field("Shape", &MeshRenderer::_shape);
}

void SkinnedMeshRenderer::SetSkin(Mesh* mesh, std::vector<Ref<Transform>> bones) {
    _mesh = mesh;
    _bones = std::move(bones);
    // Forces a new bake even if the new skin's pose happens to equal the old one.
    _posed = nullptr;
}

void SkinnedMeshRenderer::Bake(Mesh& baked) const {
    MeshData& data = baked.Edit();
    data = _mesh ? _mesh->Data() : MeshData();
    const std::size_t count = data.positions.size();
    // Without bone data for every vertex, the mesh stays as copied, undeformed.
    if (data.bones.size() != count || data.boneWeights.size() != count) {
        return;
    }
    const std::vector<Matrix4> pose = Pose();
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        Matrix4 blend(0);
        for (int share = 0; share < 4; ++share) {
            const auto bone = static_cast<std::size_t>(data.bones[vertex][share]);
            // A bone number beyond the pose contributes the identity, so that share of the vertex
            // stays put.
            blend +=
                (bone < pose.size() ? pose[bone] : Matrix4(1)) * data.boneWeights[vertex][share];
        }
        data.positions[vertex] = blend * Vector4(data.positions[vertex], 1);
        if (data.normals.size() == count) {
            data.normals[vertex] = Normalized(MultiplyVector(blend, data.normals[vertex]));
        }
    }
}

Mesh* SkinnedMeshRenderer::DrawnMesh() {
    std::vector<Matrix4> pose = Pose();
    if (_mesh && (!_posed || pose != _pose)) {
        _posed = _posed ? _posed : MakeShared<Mesh>();
        _pose = std::move(pose);
        Bake(*_posed);
    }
    return _mesh ? _posed.Get() : nullptr;
}

std::vector<Matrix4> SkinnedMeshRenderer::Pose() const {
    std::vector<Matrix4> pose = _mesh ? _mesh->Data().bindPoses : std::vector<Matrix4>();
    const Matrix4 toLocal = GetTransform().WorldToLocal();
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        const bool present = bone < _bones.size() && _bones[bone];
        // Read from the right: the bind pose takes a vertex to the bone's space, the bone takes it
        // to the world, and toLocal brings it into this transform's space. An absent bone gives
        // the identity.
        pose[bone] = present ? toLocal * _bones[bone]->LocalToWorld() * pose[bone] : Matrix4(1);
    }
    return pose;
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("Mesh", &SkinnedMeshRenderer::_mesh)
        .Field("Bones", &SkinnedMeshRenderer::_bones);
}

}
