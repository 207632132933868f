#pragma once

#include "platform/render/objects/MeshRenderer.h"

namespace orvanta {

/// Turns its object's mesh inside out, so that it gives a depth from within, and removes itself.
class DepthFlipNormals final : public platform::Component {
public:
    /// Works on a copy, as others may share the mesh.
    void FlipMesh();

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<DepthFlipNormals>& type);

private:
    /// Enabled afterwards.
    Ref<platform::MeshRenderer> _meshRenderer;
};

}
