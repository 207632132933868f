/*
 * Turns a pointer position into a two-dimensional value and shows that value with a thumb. Press
 * and drag go from screen point to world point, to a point in the rectangle, to a fraction and at
 * last to SetValue, which moves the thumb and notifies. A new layout moves the thumb again without
 * an event, as the value has not changed.
 */
#include "ui/controls/UISlider2D.h"

#include "input_camera/controller/CameraManager.h"
#include "platform/math/Geometry.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "ui/layout/UIHelper.h"

namespace orvanta {

void UISlider2D::SetValue(Vector2 value) {
    // A nearly equal value is dropped without being stored. This also ends the loop when a
    // listener writes the same value back. The value is not limited to the range here;
    // SetValueRelative does that for its own callers.
    if (platform::Approximately(value, _v2Value)) {
        return;
    }
    _v2Value = value;
    UpdateThumb();
    ReportValueChanged();
}

Vector2 UISlider2D::ValueRelative() const {
    // An axis whose minimum equals its maximum makes this divide by zero, so the result may not be
    // finite. UpdateThumb checks for that.
    return (_v2Value - _v2MinValue) / (_v2MaxValue - _v2MinValue);
}

void UISlider2D::SetValueRelative(Vector2 fraction) {
    // With a range from (0, 0) to (10, 100), the fraction (0.25, 1.5) is limited to (0.25, 1) and
    // gives (2.5, 100). A drag past the edge thus stops at the edge.
    SetValue(_v2MinValue + (_v2MaxValue - _v2MinValue) * glm::clamp(fraction, 0.0f, 1.0f));
}

void UISlider2D::SetValueUI(Vector2 localPosition) {
    const platform::RectTransform& rect = GetRectTransform();
    // Measured from the bottom left corner: in a 200 by 100 rectangle with a central pivot, (50,
    // -25) becomes (150, 25) and then (0.75, 0.25).
    const Vector2 fraction =
        UIHelper::PivotTransformLocalPosition(localPosition, rect, {0, 0}) / rect.Size();
    // A rectangle without width or height gives no finite fraction, and the value stays as it is.
    if (platform::IsFinite(fraction)) {
        SetValueRelative(fraction);
    }
}

void UISlider2D::SetSlider(Vector2 screenPosition) {
    const platform::Canvas* canvas = GetCanvas();
    if (!canvas) {
        return;
    }
    const platform::RectTransform& rect = GetRectTransform();
    if (const auto point = ScreenToWorld(*canvas, rect, screenPosition)) {
        SetValueUI(Vector2(rect.InverseTransformPoint(*point)));
    }
}

std::optional<Vector3> UISlider2D::ScreenToWorld(const platform::Canvas& canvas,
                                                 const platform::RectTransform& rect,
                                                 Vector2 screenPosition) {
    // On an overlay canvas world units are screen pixels, so the point needs no camera.
    if (canvas.IsOverlay()) {
        return Vector3(screenPosition, 0);
    }
    // Seen by the camera that the app shows, whichever camera the canvas is drawn by.
    const platform::Camera* camera = CameraManager::CurrentCamera();
    if (!camera) {
        return std::nullopt;
    }
    if (canvas.Mode() != platform::CanvasMode::World) {
        return Vector3(screenPosition - camera->PixelRect().Min(), 0);
    }
    const platform::Ray ray = camera->ScreenPointToRay(screenPosition);
    // A ray that misses the plane has no distance; then no point is returned and SetSlider leaves
    // the value alone.
    const std::optional<float> distance =
        platform::Plane::Through(rect.Position(), rect.Forward()).Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

void UISlider2D::UpdateThumb() {
    const Rect rect = GetRectTransform().LocalRect();
    if (_uiRectTransformThumb && platform::IsFinite(ValueRelative())) {
        _uiRectTransformThumb->SetLocalPosition({rect.Min() + ValueRelative() * rect.Size(), 0});
    }
}

void UISlider2D::Describe(platform::TypeBuilder<UISlider2D>& type) {
    type.Field("_uiRectTransformThumb", &UISlider2D::_uiRectTransformThumb)
        .Field("_v2MinValue", &UISlider2D::_v2MinValue)
        .Field("_v2MaxValue", &UISlider2D::_v2MaxValue)
        .Field("_v2Value", &UISlider2D::_v2Value)
        .Property("Value", &UISlider2D::Value, &UISlider2D::SetValue)
        .Property("ValueRelative", &UISlider2D::ValueRelative, &UISlider2D::SetValueRelative)
        .Handler("ValueUI", &UISlider2D::SetValueUI)
        .Handler("ReportValueChanged", &UISlider2D::ReportValueChanged);
}

}
