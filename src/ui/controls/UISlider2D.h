#pragma once

#include "core/event/DelegatesBasicTypes.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/layout/UiComponent.h"

namespace orvanta {

/// A rectangle in which a thumb marks a value between the minimum at the bottom left and the
/// maximum at the top right.
class UISlider2D final : public platform::UiComponent,
                         public platform::DragHandler,
                         public platform::PressHandler,
                         public platform::LayoutController {
public:
    Vector2 Value() const { return _v2Value; }
    void SetValue(Vector2 value);
    Vector2 ValueRelative() const;
    void SetValueRelative(Vector2 fraction);
    /// From a point in the rectangle's coordinates.
    void SetValueUI(Vector2 localPosition);
    void SetSlider(Vector2 screenPosition);

    DelegatesBasicTypes::DelegateVector2Argument& OnValueChanged() { return _onValueChanged; }
    void ReportValueChanged() { _onValueChanged.Raise(this, Value()); }

    bool DragsAtOnce() const override { return true; }
    void OnDrag(const platform::PointerEvent& event) override { SetSlider(event.position); }
    void OnPointerDown(const platform::PointerEvent& event) override { SetSlider(event.position); }
    void Arranged() override { UpdateThumb(); }

    static void Describe(platform::TypeBuilder<UISlider2D>& type);

private:
    /// Where the screen point meets the rectangle's plane; none where it does not.
    static std::optional<Vector3> ScreenToWorld(const platform::Canvas& canvas,
                                                const platform::RectTransform& rect,
                                                Vector2 screenPosition);
    void UpdateThumb();

    Ref<platform::RectTransform> _uiRectTransformThumb;
    Vector2 _v2MinValue{0};
    Vector2 _v2MaxValue{1};
    Vector2 _v2Value{0};
    DelegatesBasicTypes::DelegateVector2Argument _onValueChanged;
};

}
