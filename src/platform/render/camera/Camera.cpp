/*
 * Turns a camera's settings and transform into matrices, pixel rectangles and conversions between
 * world, viewport and screen, and leaves the drawing to `CameraPass`. A matrix set in `_settings`
 * wins over the computed one, and the point conversions go through the same getters, so they
 * follow it too. `_motion` remembers the view from frame to frame, to choose how large a moving
 * picture is drawn.
 */
#include "platform/render/camera/Camera.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/FindEnabled.h"
#include "platform/render/Quality.h"
#include "platform/render/camera/CameraPass.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orvanta::platform {

namespace {

/// A view whose image moves by this part of its height in a frame counts as moving; one that moved
/// counts as moving until its image moves less than half as much. The temporal anti-aliasing keeps
/// a slow turn, like the house's own when it is left alone, as sharp as a still view, so only a
/// view that moves faster than that is worth drawing smaller.
constexpr float kMovingShift = 0.005f;
// On an image 1080 pixels high, motion starts above 5.4 pixels a frame and ends at 2.7 or less. In
// between the former state holds, so the resolution does not flicker around one limit.
constexpr float kStillShift = kMovingShift / 2;

/// How far the change from one view to the other moves the image, as a part of its height: points
/// straight ahead and towards a corner, from the distance of a room's far wall to the horizon, seen
/// before and now.
float ImageShift(const Matrix4& before, const Matrix4& now, const Matrix4& projection,
                 Vector2 size) {
    // Leads from the former view's space through the world into the new one.
    const Matrix4 beforeToNow = now * glm::inverse(before);
    const Matrix4 unproject = glm::inverse(projection);
    float shift = 0;
    for (const float depth : {8.0f, 32.0f, 1e4f}) {
        // Supplies the clip z and w that belong to this depth. In a perspective view w is the
        // depth itself: at 8, `towards` 0.8 becomes 6.4, and dividing by w gives 0.8 again.
        const Vector4 ahead = projection * Vector4(0, 0, -depth, 1);
        // The centre alone would miss a roll about the viewing axis, which moves only what lies
        // away from it.
        for (const Vector2& towards : {Vector2(0), Vector2(0.8f)}) {
            // The point seen at `towards`, in the image's -1 to 1, at that depth before.
            const Vector4 seen = unproject * Vector4(towards * ahead.w, ahead.z, ahead.w);
            const Vector4 clip = projection * beforeToNow * (seen / seen.w);
            // The point is now beside or behind the camera, where dividing by w would be
            // meaningless. Infinity exceeds either limit, so the view counts as moving.
            if (clip.w <= 0) {
                return std::numeric_limits<float>::infinity();
            }
            // The image spans 2 units from -1 to 1, hence the half. A vertical move of 0.01 at
            // 1080 pixels is 5.4 pixels, or 0.005 of the height.
            const Vector2 moved = (Vector2(clip) / clip.w - towards) * size * 0.5f;
            shift = std::max(shift, glm::length(moved) / size.y);
        }
    }
    return shift;
}

// A perspective projection divides by the tangent of half the angle, which is 0 at 0 degrees and
// has no bound towards 180.
constexpr float kSmallestFieldOfView = 0.001f;
constexpr float kLargestFieldOfView = 179;

struct CameraEvents {
    Event<Camera*> sceneDrawn;
};

}

// Moves the world by `-position`, turns it back by the conjugate, which inverts a unit quaternion,
// and flips z last. Cameras look along +z in the world but along -z in view space: for an unturned
// camera at the origin, (0, 0, 5) becomes (0, 0, -5).
Matrix4 ViewMatrixOf(Vector3 position, Quaternion rotation) {
    const Matrix4 flipZ = glm::scale(Matrix4(1), Vector3(1, 1, -1));
    return glm::translate(flipZ * glm::mat4_cast(glm::conjugate(rotation)), -position);
}

// Prefers the tagged camera of lowest depth, then the lowest that draws to the screen, having no
// target. Null when neither exists.
Camera* Camera::Main() {
    const std::vector<Camera*> cameras = All();
    auto main = std::ranges::find_if(
        cameras, [](const Camera* camera) { return camera->Owner().Tag() == "MainCamera"; });
    if (main == cameras.end()) {
        main = std::ranges::find(cameras, nullptr, &Camera::Target);
    }
    return main == cameras.end() ? nullptr : *main;
}

Camera* Camera::Current() {
    return CameraPass::CurrentCamera();
}

// The stable sort keeps cameras of equal depth in the order found, oldest first.
std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = FindEnabled<Camera>();
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Event<Camera*>& Camera::SceneDrawn() {
    return RuntimeLocal<CameraEvents>().sceneDrawn;
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // `PixelRect` is at least one pixel high, so this never divides by zero.
    return _settings.aspect.value_or(pixels.width / pixels.height);
}

Matrix4 Camera::ProjectionMatrix() const {
    if (_settings.projection) {
        return *_settings.projection;
    }
    if (Orthographic()) {
        // The orthographic size is half the visible height: 5 at an aspect of 2 shows 20 by 10
        // units.
        const Vector2 half(OrthographicSize() * Aspect(), OrthographicSize());
        return glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, NearClip(), FarClip());
    }
    const float degrees = Clamp(FieldOfView(), kSmallestFieldOfView, kLargestFieldOfView);
    return glm::perspectiveRH_NO(degrees * kDegreesToRadians, Aspect(), NearClip(), FarClip());
}

void Camera::ResetProjectionMatrix() {
    _settings.projection.reset();
    _settings.nonJittered.reset();
}

Matrix4 Camera::ViewMatrix() const {
    return _settings.view ? *_settings.view
                          : ViewMatrixOf(GetTransform().Position(), GetTransform().Rotation());
}

Matrix4 Camera::NonJitteredProjectionMatrix() const {
    return _settings.nonJittered.value_or(ProjectionMatrix());
}

RenderTexture* Camera::Target() const {
    return _settings.target;
}

void Camera::SetTarget(RenderTexture* target) {
    _settings.target = target;
}

// Rounds the edges, not the size, so that viewports sharing an edge leave no gap and do not
// overlap. An empty viewport still gets one pixel each way, which the conversions rely on when
// they divide by the size.
Rect Camera::PixelRect() const {
    const Vector2 size = Target() ? Target()->Size() : Vector2(Screen::Width(), Screen::Height());
    const Vector2 min = glm::round(glm::clamp(Viewport().Min(), 0.0f, 1.0f) * size);
    const Vector2 max = glm::round(glm::clamp(Viewport().Max(), 0.0f, 1.0f) * size);
    return Rect::FromMinMax(min, glm::max(max, min + 1.0f));
}

float Camera::ResolutionScale() {
    if (!AllowDynamicResolution() || Target()) {
        return 1;
    }
    // Only the first call in a frame compares views; later ones would find no change and take the
    // camera for still. The very first call has nothing to compare with and just stores the view.
    if (_motion.frame != Time::FrameCount()) {
        _motion.frame = Time::FrameCount();
        const Matrix4 view = ViewMatrix();
        if (_motion.view) {
            // The projection without jitter is used, so that the shifts of temporal anti-aliasing
            // do not count as motion.
            const float shift =
                ImageShift(*_motion.view, view, NonJitteredProjectionMatrix(), PixelRect().Size());
            _motion.moving = shift > (_motion.moving ? kStillShift : kMovingShift);
        }
        _motion.view = view;
    }
    const QualityLevel& level = Quality::Settings();
    // `Quality::Settings` can be changed freely, so the scale is limited here.
    return std::clamp(_motion.moving ? level.movingRenderScale : level.renderScale, 0.1f, 1.0f);
}

// Takes over the target and any matrices set by hand as well, but neither the transform's scale
// nor the motion history.
void Camera::CopyFrom(const Camera& other) {
    _settings = other._settings;
    GetTransform().SetPosition(other.GetTransform().Position());
    GetTransform().SetRotation(other.GetTransform().Rotation());
}

// The result's z is the distance ahead of the camera, negative behind it, where x and y come out
// mirrored in a perspective view; check z before using them. A w of 0 yields the centre, (0.5,
// 0.5).
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector4 view = ViewMatrix() * Vector4(world, 1);
    const Vector4 clip = ProjectionMatrix() * view;
    const Vector2 onScreen = clip.w == 0 ? Vector2(0) : Vector2(clip) / clip.w;
    return {onScreen * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Two points of the line through the pixel, in doubles: they lie close to the near plane.
    const glm::dmat4 unproject = glm::inverse(glm::dmat4(ProjectionMatrix()));
    const auto inView = [&](double clipDepth) {
        const glm::dvec4 view = unproject * glm::dvec4(glm::dvec2(point) * 2.0 - 1.0, clipDepth, 1);
        return view / view.w;
    };
    const glm::dvec4 first = inView(-1);
    const glm::dvec4 second = inView(0);
    // Goes along the line to the distance wanted, usually far past `second`. With clip planes at
    // 0.1 and 1000, the two points lie about 0.1 and 0.2 ahead, so a distance of 10 needs a factor
    // of about 99. Any rounding error grows as much, hence the doubles.
    const glm::dvec4 view = glm::mix(first, second, (-point.z - first.z) / (second.z - first.z));
    return glm::inverse(glm::dmat4(ViewMatrix())) * view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

// Screen points count from the screen's corner, not the viewport's: in a viewport 960 wide that
// starts at 960, x 1440 becomes 0.5. The distance in z passes through unchanged.
Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {(Vector2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

// Starts on the near plane, not at the camera. Taking the direction between two points of the same
// pixel also suits orthographic views, whose rays are parallel.
Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, NearClip()});
    return {origin, Normalized(ScreenToWorldPoint({point, FarClip()}) - origin)};
}

void Camera::Render() {
    CameraPass(*this).Run();
}

void Camera::RenderWithShader(Shader& shader, std::string_view tag) {
    CameraPass(*this, {&shader, tag}).Run();
}

void Camera::RenderToCube(RenderTexture& cube) {
    // Up and down change places: the faces hold their rows the other way round than a cube map.
    const std::pair<Vector3, Vector3> faces[RenderTexture::kCubeFaces] = {
        {kRight, kUp},    {-kRight, kUp},  {-kUp, kForward},
        {kUp, -kForward}, {kForward, kUp}, {-kForward, kUp}};
    // Everything changed below lives in `_settings`, so one copy is enough to put it back,
    // including matrices set by hand before. The transform is never turned; each face gets its own
    // view matrix.
    const Settings before = _settings;
    SetTarget(&cube);
    SetViewport({0, 0, 1, 1});
    SetOrthographic(false);
    // Six square views of 90 degrees meet exactly at their edges and cover every direction.
    SetProjectionMatrix(glm::perspectiveRH_NO(kPi / 2, 1.0f, NearClip(), FarClip()));
    for (int face = 0; face < RenderTexture::kCubeFaces; ++face) {
        const auto [forward, up] = faces[face];
        // The face has to be chosen before `Render`, since all six draws go to the same target.
        cube.SetCubeFace(face);
        SetViewMatrix(ViewMatrixOf(GetTransform().Position(), LookRotation(forward, up)));
        Render();
    }
    _settings = before;
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Property("FieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Property("NearClip", &Camera::NearClip, &Camera::SetNearClip)
        .Property("FarClip", &Camera::FarClip, &Camera::SetFarClip)
        .Property("Orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
        .Property("OrthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Property("ClearMode", &Camera::ClearMode, &Camera::SetClearMode)
        .Property("BackgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
        .Property("CullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
        .Property("Depth", &Camera::Depth, &Camera::SetDepth)
        .Property("Target", &Camera::Target, &Camera::SetTarget)
        .Property("Viewport", &Camera::Viewport, &Camera::SetViewport)
        .Property("AllowHdr", &Camera::AllowHdr, &Camera::SetAllowHdr)
        .Property("AllowMultisampling", &Camera::AllowMultisampling, &Camera::SetAllowMultisampling)
        .Property("AllowDynamicResolution", &Camera::AllowDynamicResolution,
                  &Camera::SetAllowDynamicResolution)
        .Handler("Render", &Camera::Render);
}

}
