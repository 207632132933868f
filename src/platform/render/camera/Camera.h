#pragma once

#include "platform/math/Geometry.h"
#include "platform/render/camera/CameraHooks.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvanta::platform {

class Shader;

enum class ClearMode { Skybox, SolidColor, DepthOnly, Nothing };

/// Recorded only: there is one way of rendering.
enum class RenderingPath { Default, VertexLit, Forward, Deferred };

/// A view of the scene along the transform's +z. The enabled cameras render each frame by depth.
/// Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of
/// either is the distance in front of the camera.
class Camera final : public Component {
public:
    static constexpr int kAllLayers = -1;

    /// The enabled camera tagged "MainCamera", or else the first that draws to the screen.
    static Camera* Main();
    /// The camera that is rendering now, if any.
    static Camera* Current();
    /// The enabled cameras of active objects, by depth.
    static std::vector<Camera*> All();
    /// Raised when a camera has drawn its objects and before its AfterRender hooks, with its target
    /// and matrices active for `Graphics::DrawMeshNow`. Not for replacement rendering.
    static Event<Camera*>& SceneDrawn();

    /// Vertical, in degrees.
    float FieldOfView() const { return _settings.fieldOfView; }
    void SetFieldOfView(float degrees) { _settings.fieldOfView = degrees; }
    float NearClip() const { return _settings.nearClip; }
    void SetNearClip(float distance) { _settings.nearClip = distance; }
    float FarClip() const { return _settings.farClip; }
    void SetFarClip(float distance) { _settings.farClip = distance; }
    bool Orthographic() const { return _settings.orthographic; }
    void SetOrthographic(bool orthographic) { _settings.orthographic = orthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return _settings.orthographicSize; }
    void SetOrthographicSize(float size) { _settings.orthographicSize = size; }

    /// These three are automatic until assigned, and then stick until reset.
    float Aspect() const;
    void SetAspect(float aspect) { _settings.aspect = aspect; }
    void ResetAspect() { _settings.aspect.reset(); }
    Matrix4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4& matrix) { _settings.projection = matrix; }
    void ResetProjectionMatrix();
    /// World to view space, which looks down -z.
    Matrix4 ViewMatrix() const;
    void SetViewMatrix(const Matrix4& matrix) { _settings.view = matrix; }
    void ResetViewMatrix() { _settings.view.reset(); }

    /// The projection before a sub-pixel shift, when whoever shifted it has said so.
    Matrix4 NonJitteredProjectionMatrix() const;
    void SetNonJitteredProjectionMatrix(const Matrix4& matrix) { _settings.nonJittered = matrix; }

    platform::ClearMode ClearMode() const { return _settings.clearMode; }
    void SetClearMode(platform::ClearMode mode) { _settings.clearMode = mode; }
    Color BackgroundColor() const { return _settings.backgroundColor; }
    void SetBackgroundColor(Color color) { _settings.backgroundColor = color; }
    /// Bit n stands for layer n.
    int CullingMask() const { return _settings.cullingMask; }
    void SetCullingMask(int mask) { _settings.cullingMask = mask; }
    float Depth() const { return _settings.depth; }
    void SetDepth(float depth) { _settings.depth = depth; }

    /// Null is the screen.
    RenderTexture* Target() const;
    void SetTarget(RenderTexture* target);
    /// The part of the target that is drawn to, from 0 to 1.
    Rect Viewport() const { return _settings.viewport; }
    void SetViewport(Rect viewport) { _settings.viewport = viewport; }
    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }

    /// Whether image effects get a half-float image.
    bool AllowHdr() const { return _settings.allowHdr; }
    void SetAllowHdr(bool allow) { _settings.allowHdr = allow; }
    /// Whether the quality level's multisampling applies on the screen. A target has its own.
    bool AllowMultisampling() const { return _settings.allowMultisampling; }
    void SetAllowMultisampling(bool allow) { _settings.allowMultisampling = allow; }
    /// Whether image effects can read the depth of the opaque objects as "_CameraDepthTexture".
    bool RendersDepthTexture() const { return _settings.depthTexture; }
    void SetRendersDepthTexture(bool renders) { _settings.depthTexture = renders; }

    /// Whether a camera that draws to the screen may draw its scene into a smaller image, by the
    /// quality level's render scales, and bring it up to full size at the end. A smoothing image
    /// effect brings it up sharply; without one, it is stretched.
    bool AllowDynamicResolution() const { return _settings.dynamicResolution; }
    void SetAllowDynamicResolution(bool allow) { _settings.dynamicResolution = allow; }
    /// The share of the pixels along each side that the scene is drawn with in this frame, by the
    /// quality level: with dynamic resolution, its render scale while the view rests and its
    /// moving render scale in a frame where the view has moved since the last.
    float ResolutionScale();

    /// These three are recorded only.
    platform::RenderingPath RenderingPath() const { return _settings.renderingPath; }
    void SetRenderingPath(platform::RenderingPath path) { _settings.renderingPath = path; }
    bool OcclusionCulling() const { return _settings.occlusionCulling; }
    void SetOcclusionCulling(bool use) { _settings.occlusionCulling = use; }
    int TargetDisplay() const { return _settings.targetDisplay; }
    void SetTargetDisplay(int display) { _settings.targetDisplay = display; }

    /// Takes every setting above, and the other camera's position and rotation.
    void CopyFrom(const Camera& other);

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// From the near plane through the point.
    Ray ScreenPointToRay(Vector2 point) const;

    /// Renders now, even when disabled or inactive. It may be called from another render's hooks.
    void Render();
    /// Draws every object with `shader` instead of its own. With a tag, only with the passes whose
    /// value of that tag is the material's.
    void RenderWithShader(Shader& shader, std::string_view tag = {});
    /// Fills the six faces of a cube target, along the world's axes.
    void RenderToCube(RenderTexture& cube);

    static void Describe(TypeBuilder<Camera>& type);

private:
    struct Settings {
        float fieldOfView = 60;
        float nearClip = 0.3f;
        float farClip = 1000;
        bool orthographic = false;
        float orthographicSize = 5;
        std::optional<float> aspect;
        std::optional<Matrix4> projection;
        std::optional<Matrix4> nonJittered;
        std::optional<Matrix4> view;
        platform::ClearMode clearMode = platform::ClearMode::Skybox;
        Color backgroundColor = Color::Clear();
        int cullingMask = kAllLayers;
        float depth = 0;
        Shared<RenderTexture> target;
        Rect viewport{0, 0, 1, 1};
        bool allowHdr = false;
        bool allowMultisampling = true;
        bool depthTexture = false;
        platform::RenderingPath renderingPath = platform::RenderingPath::Default;
        bool occlusionCulling = false;
        bool dynamicResolution = false;
        int targetDisplay = 0;
    };

    /// Whether the view has changed since the last frame, asked once a frame.
    struct Motion {
        int frame = -1;
        std::optional<Matrix4> view;
        bool moving = false;
    };

    Settings _settings;
    Motion _motion;
};

/// The view matrix of something that stands at `position` and is turned by `rotation`.
Matrix4 ViewMatrixOf(Vector3 position, Quaternion rotation);

/// Whether a layer's bit is set in a mask.
constexpr bool HasLayer(int mask, int layer) {
    return (static_cast<unsigned>(mask) >> layer & 1u) != 0;
}

}
