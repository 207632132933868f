/*
 * Remembers per object what the last velocity draw used, so that the next one can compare against
 * it. The rigid variant leaves reading and swapping to its caller, which must read the old value
 * first; the skinned variant does both in one call, so a second call in a frame would lose the
 * motion.
 */
#include "rendering/antialiasing/PreviousState.h"

#include "platform/scene/Transform.h"
#include "rendering/antialiasing/VelocityManager.h"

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
    // Per-renderer properties take precedence over the shared material, whose own scale and offset
    // are used only when there are none.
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

Mesh& PreviousMesh::GetRenderMeshAndSwap(Matrix4& previousModel) {
    if (_meshRenderer) {
        _meshRenderer->Bake(*mesh);
    }
    MeshData& data = mesh->Edit();
    // On the first call, or when the vertex count changes, old and new vertices can't be paired,
    // so the current pose also serves as the previous one and shows no deformation.
    if (prevVertices.size() != data.positions.size()) {
        prevVertices = data.positions;
    }
    data.normals = std::exchange(prevVertices, data.positions);
    previousModel = std::exchange(prevModel, GetTransform().LocalToWorld());
    return *mesh;
}

void PreviousMesh::Created() {
    _meshRenderer = Owner().GetComponent<SkinnedMeshRenderer>();
    mesh = MakeShared<Mesh>();
    prevModel = GetTransform().LocalToWorld();
}

}
