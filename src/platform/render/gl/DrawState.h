#pragma once

#include "platform/render/Graphics.h"

namespace orvanta::platform {

struct DrawCall {
    Mesh& mesh;
    Material& material;
    Matrix4 model{1};
    int subMesh = 0;
    int pass = 0;
    const PropertyBlock* overrides = nullptr;
    const PropertyBlock* lights = nullptr;
    /// Drawn in place of the material's shader, with the material's values.
    Shader* replacement = nullptr;
    /// The mesh is given in clip space.
    bool ignoresView = false;
};

/// Where draws go and what they are seen from. The context is brought in line at each draw, so
/// a nested render can simply copy the state and put it back.
struct DrawState {
    static DrawState& Current();
    static Material* CopyMaterial();
    /// A square from -1 to 1 with texture coordinates.
    static Mesh& ScreenQuad();
    static DrawCounts& Counts();

    RenderTexture& Target() const { return target ? *target : Graphics::ScreenTarget(); }
    Rect Viewport() const;
    void Draw(const DrawCall& call) const;
    /// Gets the shader variant of a draw ready without drawing, so that it can be drawn later
    /// without a pause.
    void Prepare(const DrawCall& call) const;

    Shared<RenderTexture> target;
    std::optional<Rect> viewport;
    Matrix4 viewProjection{1};
    bool invertCulling = false;
    /// The uniforms of the camera and of its lighting.
    PropertyBlock view;
};

/// Puts the draw state back at the end of a scope.
class DrawStateScope {
public:
    DrawStateScope() = default;
    DrawStateScope(const DrawStateScope&) = delete;
    DrawStateScope& operator=(const DrawStateScope&) = delete;
    ~DrawStateScope() { DrawState::Current() = std::move(_saved); }

private:
    DrawState _saved = DrawState::Current();
};

}
