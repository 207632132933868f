#include "rendering/antialiasing/PreviousState.h"

#include "rendering/antialiasing/VelocityManager.h"
#include "rendering/effects/PosedMesh.h"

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
        _meshRenderer->Bake(*_mesh);
    }
    MeshData& data = _mesh->Edit();
    if (_prevVertices.size() != data.positions.size()) {
        _prevVertices = data.positions;
    }
    data.normals = std::exchange(_prevVertices, data.positions);
    previousParentPose = std::exchange(_prevParentPose, ParentPose(GetTransform()));
    return *_mesh;
}

void PreviousMesh::Created() {
    _meshRenderer = Owner().GetComponent<SkinnedMeshRenderer>();
    _mesh = MakeShared<Mesh>();
    _prevParentPose = ParentPose(GetTransform());
}

}
