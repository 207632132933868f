#include "rendering/antialiasing/PreviousState.h"

#include "rendering/antialiasing/VelocityManager.h"
#include "rendering/effects/PosedMesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orvanta {

using namespace platform;

Matrix4 PreviousTransform::GetCurrentTransform() const {
    return GetTransform().LocalToWorld();
}

Vector4 PreviousTransform::GetCurrentUVST() const {
    const Material* material = _renderer ? _renderer->SharedMaterial() : nullptr;
    if (!material) {
        return VelocityManager::ST_Identity;
    }
    if (!_renderer->Properties().IsEmpty()) {
        return _renderer->Properties().GetVector("_MainTex_ST");
    }
    return {material->TextureScale("_MainTex"), material->TextureOffset("_MainTex")};
}

void PreviousTransform::Activated() {
    _renderer = Owner().GetComponent<Renderer>();
    SwapTransform();
    SwapUV();
}

Mesh& PreviousMesh::GetRenderMeshAndSwap(Matrix4& previousParentPose) {
    if (_meshRenderer) {
        _meshRenderer->Bake(*mesh);
    }
    MeshData& data = mesh->Edit();
    if (prevVertices.size() != data.positions.size()) {
        prevVertices = data.positions;
    }
    data.normals = std::exchange(prevVertices, data.positions);
    previousParentPose = glm::translate(Matrix4(1), prevPosition) * glm::mat4_cast(prevRotation);
    KeepParentPlace();
    return *mesh;
}

void PreviousMesh::Created() {
    _meshRenderer = Owner().GetComponent<SkinnedMeshRenderer>();
    mesh = MakeShared<Mesh>();
    KeepParentPlace();
}

void PreviousMesh::KeepParentPlace() {
    const Transform* parent = GetTransform().Parent();
    prevPosition = parent ? parent->Position() : Vector3(0);
    prevRotation = parent ? parent->Rotation() : Quaternion(1, 0, 0, 0);
}

}
