#pragma once

#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/render/texture/Texture2D.h"

namespace orvanta::platform {

class Camera;

enum class GraphicsApi {
    None,
    Direct3D11,
    Direct3D12,
    OpenGLES2,
    OpenGLES3,
    OpenGLCore,
    Metal,
    Vulkan,
};

struct GraphicsDevice {
    GraphicsApi api = GraphicsApi::None;
    std::string name = "No device";
    std::string version;
    std::string vendor;
    /// The PCI vendor number where the vendor's name gives it away, otherwise 0.
    int vendorId = 0;
    int maxSamples = 1;
    int maxTextureSize = Picture::kMaxSize;
    bool floatTargets = true;
};

struct DrawCounts {
    int draws = 0;
    int triangles = 0;
};

/// A mesh that cameras draw in this frame as if a renderer held it. It casts no shadows.
struct QueuedMesh {
    Shared<Mesh> mesh;
    int subMesh = 0;
    Matrix4 matrix{1};
    Shared<Material> material;
    int layer = 0;
    /// Empty for every camera.
    Ref<Camera> camera;
};

/// Drawing outside the cameras' own work. All of it does nothing without a window. Wherever a
/// target is null, the screen is meant.
class Graphics {
public:
    static bool IsAvailable();
    static const GraphicsDevice& Device();
    /// Lit surfaces are computed in linear light, but targets hold display-encoded colours.
    static constexpr bool kTargetsAreLinear = false;

    /// What `Present` shows. It has the screen's size and a depth buffer.
    static RenderTexture& ScreenTarget();
    static RenderTexture* ActiveTarget();
    /// Also opens the viewport to the whole target.
    static void SetActiveTarget(RenderTexture* target);
    /// In pixels from the bottom left.
    static void SetViewport(const Rect& viewport);
    /// For `DrawMeshNow`. A camera sets its own for its hooks and image effects.
    static void SetViewProjection(const Matrix4& view, const Matrix4& projection);
    /// Swaps front and back faces, for mirrored views.
    static void SetInvertCulling(bool invert);

    /// Values for the uniforms that a material does not give.
    static PropertyBlock& Globals();

    /// Clears the active target's viewport.
    static void Clear(std::optional<Color> color, bool depth = true);

    /// Covers `destination` with `source`, through the material if there is one, which sees the
    /// source as "_MainTex". Never clears, and leaves the destination active.
    static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr,
                     int pass = 0);

    /// Draws into the active target at once. `properties` override the material's.
    static void DrawMeshNow(Mesh& mesh, const Matrix4& matrix, Material& material, int subMesh = 0,
                            int pass = 0, const PropertyBlock* properties = nullptr);
    static void QueueMesh(QueuedMesh mesh);
    static std::span<const QueuedMesh> QueuedMeshes();

    /// Of the active target: `Rgba8`, or `RgbaFloat` from a floating-point one.
    static Picture ReadPixels(const Rect& area);
    /// The screen as last drawn, as `Rgb8`.
    static Picture CaptureScreen();

    /// Waits until everything asked for has been drawn.
    static void Finish();
    /// Shows the screen target in the window.
    static void Present();

    /// Since the last reset; the renderer resets them when it starts on a frame.
    static DrawCounts Counts();
    static void ResetCounts();
};

}
