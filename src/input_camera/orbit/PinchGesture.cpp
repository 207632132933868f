#include "input_camera/orbit/PinchGesture.h"

#include "core/graphics/CameraHelper.h"
#include "platform/input/Input.h"
#include "platform/math/Vectors.h"
#include "platform/render/camera/Camera.h"

namespace orvanta {
namespace {

using platform::Input;

/// Fingers that are closer than this, in pixels, count as this far apart.
constexpr float kSmallestSide = 32.0f;

Rect FingerBox() {
    const Vector2 first = Input::Touches()[0].position;
    const Vector2 second = Input::Touches()[1].position;
    return Rect::FromMinMax(glm::min(first, second), glm::max(first, second));
}

float SpanOf(Rect box) {
    return std::max(box.width + box.height, kSmallestSide);
}

Rect Around(Vector2 center, Vector2 size) {
    return Rect::FromMinMax(center - size / 2.0f, center + size / 2.0f);
}

}

PinchGesture::PinchGesture(platform::Camera& camera, float depth)
    : _fingers{Input::Touches()[0].fingerId, Input::Touches()[1].fingerId},
      _fDepth(depth),
      _startSpan(SpanOf(FingerBox())),
      _rectPinchZoom(Around(FingerBox().Center(), glm::max(FingerBox().Size(), kSmallestSide))),
      _m44DragStartWorldToCamera(camera.ViewMatrix()),
      _m44DragStartWorldToClip(camera.ProjectionMatrix() * camera.ViewMatrix()) {}

bool PinchGesture::FingersAreListed() const {
    const std::vector<platform::Touch>& touches = Input::Touches();
    return touches.size() >= 2 && touches[0].fingerId == _fingers[0] &&
           touches[1].fingerId == _fingers[1];
}

bool PinchGesture::FingersAreDown() const {
    return FingersAreListed() && !Input::Touches()[0].IsLifted() && !Input::Touches()[1].IsLifted();
}

std::optional<PinchGesture::Fit> PinchGesture::CurrentFit(platform::Camera& camera) const {
    using Side = CameraHelper::EClipPlane;
    if (!FingersAreListed()) {
        return std::nullopt;
    }
    // The start box keeps its shape, also when the fingers are level: its height sets the zoom.
    const Rect fingers = FingerBox();
    const Rect fitted =
        Around(fingers.Center(), _rectPinchZoom.Size() * (SpanOf(fingers) / _startSpan));

    const Matrix4 clipToWorld = glm::inverse(_m44DragStartWorldToClip);
    const auto toClip = [&](Vector2 point) {
        return CameraHelper::ScreenToClipSpace(point, _fDepth, camera);
    };
    // The plane of one edge of the fitted box, moved to touch a corner of the scene at the start.
    const auto edge = [&](Side side, float offset, Vector2 corner) {
        const Vector4 plane =
            CameraHelper::TransformClipPlane(CameraHelper::GetOffsetClipPlane(side, offset),
                                             glm::transpose(_m44DragStartWorldToClip));
        return CameraHelper::MakePlaneTouchAffine(
            plane, platform::MultiplyPoint(clipToWorld, toClip(corner)));
    };
    const Vector3 low = toClip(fitted.Min());
    const Vector3 high = toClip(fitted.Max());
    const Vector3 eye =
        CameraHelper::IntersectionPoint(edge(Side::Top, high.y, _rectPinchZoom.Max()),
                                        edge(Side::Left, low.x, _rectPinchZoom.Min()),
                                        edge(Side::Bottom, -low.y, _rectPinchZoom.Min()));

    const Vector3 local = platform::MultiplyPoint(_m44DragStartWorldToCamera, eye);
    if (!platform::IsFinite(local)) {
        return std::nullopt;
    }
    return Fit{local.z, platform::MultiplyVector(glm::inverse(_m44DragStartWorldToCamera),
                                                 {local.x, local.y, 0.0f})};
}

}
