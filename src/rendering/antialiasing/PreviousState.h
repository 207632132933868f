#pragma once

#include "platform/render/objects/MeshRenderer.h"

namespace orvanta {

/// Where a rigid renderer and its texture were when it was last drawn into a velocity image.
class PreviousTransform final : public platform::Component {
public:
    Matrix4 GetCurrentTransform() const;
    /// The main texture's scale and offset.
    Vector4 GetCurrentUVST() const;
    void SwapTransform() { ModelMatrix_Prev = GetCurrentTransform(); }
    void SwapUV() { UV_ST_Prev = GetCurrentUVST(); }

    void Activated() override;

    Matrix4 ModelMatrix_Prev{1};
    Vector4 UV_ST_Prev{0};

private:
    Ref<platform::Renderer> _renderer;
};

/// The same for the pose of a skinned renderer.
class PreviousMesh final : public platform::Component {
public:
    /// The current pose in the renderer's own space, with the previous place of each vertex where
    /// its normal would be. `previousModel` is where the renderer was when last drawn.
    platform::Mesh& GetRenderMeshAndSwap(Matrix4& previousModel);

    void Created() override;

private:
    Ref<platform::SkinnedMeshRenderer> _meshRenderer;
    Shared<platform::Mesh> mesh;
    std::vector<Vector3> prevVertices;
    /// The renderer's local-to-world matrix when last drawn, which the baked pose is relative to.
    Matrix4 prevModel{1};
};

}
