#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/objects/MeshRenderer.h"

namespace orvanta {

/// Draws one sub-mesh for each of the renderer's slots into the active target.
inline void DrawSlotsNow(const platform::Renderer& renderer, platform::Mesh& mesh,
                         const Matrix4& matrix, platform::Material& material, int pass) {
    for (int slot = 0; slot < std::ssize(renderer.SharedMaterials()); ++slot) {
        platform::Graphics::DrawMeshNow(mesh, matrix, material, slot, pass);
    }
}

}
