/*
 * Finds the camera move that keeps the scene under two fingers while they drag and pinch. The
 * constructor freezes the finger ids, their positions and the camera's matrices, and reads two
 * touches without a test, so two must be listed by then. CurrentFit compares the present touches
 * with that start, so its result is the whole move so far and not a step.
 */
#include "input_camera/orbit/PinchGesture.h"

#include "core/graphics/CameraHelper.h"
#include "platform/input/Input.h"
#include "platform/math/Vectors.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/Transform.h"

namespace orvanta {
namespace {

using platform::Input;

/// Fingers that are closer than this, in pixels, count as this far apart.
constexpr float kSmallestSide = 32.0f;

Rect BoxAround(Vector2 first, Vector2 second) {
    // Taking the minimum and maximum per axis keeps the size from going negative, whichever finger
    // comes first.
    return Rect::FromMinMax(glm::min(first, second), glm::max(first, second));
}

Rect FingerBox() {
    return BoxAround(Input::Touches()[0].position, Input::Touches()[1].position);
}

float SpanOf(Rect box) {
    // Fingers 30 apart across and 40 apart down span 70. The floor keeps the division in
    // CurrentFit away from 0 when they nearly meet.
    return std::max(box.width + box.height, kSmallestSide);
}

Rect Around(Vector2 center, Vector2 size) {
    return Rect::FromMinMax(center - size / 2.0f, center + size / 2.0f);
}

}

// Each side of the start box is at least kSmallestSide: level fingers 100 pixels apart give a box
// of 100 by 32.
PinchGesture::PinchGesture(platform::Camera& camera, float depth)
    : _fingers{Input::Touches()[0].fingerId, Input::Touches()[1].fingerId},
      _v2Touch1(Input::Touches()[0].position),
      _v2Touch2(Input::Touches()[1].position),
      _fDepth(depth),
      _rectPinchZoom(Around(BoxAround(_v2Touch1, _v2Touch2).Center(),
                            glm::max(BoxAround(_v2Touch1, _v2Touch2).Size(), kSmallestSide))),
      _v3DragStartCameraPosition(camera.GetTransform().Position()),
      _m44DragStartWorldToCamera(camera.ViewMatrix()),
      _m44DragStartWorldToClip(camera.ProjectionMatrix() * camera.ViewMatrix()),
      _m44DragStartClipToWorld(glm::inverse(_m44DragStartWorldToClip)) {}

bool PinchGesture::FingersAreListed() const {
    const std::vector<platform::Touch>& touches = Input::Touches();
    // The order counts: the same two fingers in swapped places do not match. A further finger
    // after them does no harm.
    return touches.size() >= 2 && touches[0].fingerId == _fingers[0] &&
           touches[1].fingerId == _fingers[1];
}

bool PinchGesture::FingersAreDown() const {
    return FingersAreListed() && !Input::Touches()[0].IsLifted() && !Input::Touches()[1].IsLifted();
}

std::optional<PinchGesture::Fit> PinchGesture::CurrentFit(platform::Camera& camera) {
    using Side = CameraHelper::EClipPlane;
    if (!FingersAreListed()) {
        return std::nullopt;
    }
    // The start box keeps its shape, also when the fingers are level: its height sets the zoom.
    const Rect fingers = FingerBox();
    const float startSpan = SpanOf(BoxAround(_v2Touch1, _v2Touch2));
    // Level fingers that go from 100 to 200 pixels apart double that box to 200 by 64.
    _rectPinchZoomDrag =
        Around(fingers.Center(), _rectPinchZoom.Size() * (SpanOf(fingers) / startSpan));
    const auto toClip = [&](Vector2 point) {
        return CameraHelper::ScreenToClipSpace(point, _fDepth, camera);
    };
    // The plane of one edge of the fitted box, moved to touch a corner of the scene at the start.
    const auto edge = [&](Side side, float offset, Vector2 corner) {
        // A plane passes from clip space to the world by the transpose of the matrix that takes
        // points from the world to clip space.
        const Vector4 plane =
            CameraHelper::TransformClipPlane(CameraHelper::GetOffsetClipPlane(side, offset),
                                             glm::transpose(_m44DragStartWorldToClip));
        return CameraHelper::MakePlaneTouchAffine(
            plane, platform::MultiplyPoint(_m44DragStartClipToWorld, toClip(corner)));
    };
    const Vector3 low = toClip(_rectPinchZoomDrag.Min());
    const Vector3 high = toClip(_rectPinchZoomDrag.Max());
    // Each of these planes passes through the eye, so three fix it: top and bottom give its height
    // and distance, left its sideways place. The right edge adds nothing, as the box keeps its
    // proportions.
    const Vector3 eye =
        CameraHelper::IntersectionPoint(edge(Side::Top, high.y, _rectPinchZoom.Max()),
                                        edge(Side::Left, low.x, _rectPinchZoom.Min()),
                                        edge(Side::Bottom, -low.y, _rectPinchZoom.Min()));

    const Vector3 local = platform::MultiplyPoint(_m44DragStartWorldToCamera, eye);
    // Planes that do not meet in one point leave no usable eye, so there is no fit.
    if (!platform::IsFinite(local)) {
        return std::nullopt;
    }
    // The eye's sideways move, in the world.
    const Vector3 shifted =
        platform::MultiplyPoint(glm::inverse(_m44DragStartWorldToCamera), {local.x, local.y, 0.0f});
    return Fit{local.z, shifted - _v3DragStartCameraPosition};
}

}
