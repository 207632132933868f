/*
 * Turns a mesh inside out once, by reversing its triangles and normals, then removes itself. The
 * result goes into a new mesh, so others that share the old one keep it unchanged.
 */
#include "rendering/picking/DepthFlipNormals.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

using namespace platform;

void DepthFlipNormals::FlipMesh() {
    auto* holder = Owner().GetComponent<MeshRenderer>();
    const Mesh* mesh = holder ? holder->SharedMesh() : nullptr;
    if (!mesh) {
        Log::Info("DepthFlipNormals: no mesh filter");
        return;
    }
    MeshData data = mesh->Data();
    // Without submeshes the plain triangle list is treated as a single one, so the loop below
    // covers both cases.
    if (data.subMeshes.empty()) {
        data.subMeshes = {mesh->Triangles()};
    }
    for (MeshData::Indices& indices : data.subMeshes) {
        if (indices.size() % 3 != 0) {
            Log::Info("DepthFlipNormals: triangles.length not multiple of 3");
            // Submeshes flipped so far exist only in the local copy, so the renderer keeps its
            // mesh whole.
            return;
        }
        for (std::size_t at = 0; at < indices.size(); at += 3) {
            // Swapping the outer corners reverses the winding: (0, 1, 2) becomes (2, 1, 0).
            std::swap(indices[at], indices[at + 2]);
        }
    }
    std::ranges::transform(data.normals, data.normals.begin(), std::negate());
    holder->SetSharedMesh(MakeShared<Mesh>(std::move(data)));
}

void DepthFlipNormals::FirstUpdate() {
    FlipMesh();
    // Happens even if FlipMesh gave up.
    if (_meshRenderer) {
        _meshRenderer->SetEnabled(true);
    }
    Destroy(this);
}

void DepthFlipNormals::Describe(TypeBuilder<DepthFlipNormals>& type) {
    type.Field("_meshRenderer", &DepthFlipNormals::_meshRenderer)
        .Handler("FlipMesh", &DepthFlipNormals::FlipMesh);
}

}
