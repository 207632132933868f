#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/objects/MeshRenderer.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orvanta {

/// Where effects put a baked skinned mesh: at its parent's position and rotation, unscaled.
inline Matrix4 ParentPose(const platform::Transform& transform) {
    const platform::Transform* parent = transform.Parent();
    return parent
               ? glm::translate(Matrix4(1), parent->Position()) * glm::mat4_cast(parent->Rotation())
               : Matrix4(1);
}

/// Draws one sub-mesh for each of the renderer's slots into the active target.
inline void DrawSlotsNow(const platform::Renderer& renderer, platform::Mesh& mesh,
                         const Matrix4& matrix, platform::Material& material, int pass) {
    for (int slot = 0; slot < std::ssize(renderer.SharedMaterials()); ++slot) {
        platform::Graphics::DrawMeshNow(mesh, matrix, material, slot, pass);
    }
}

}
