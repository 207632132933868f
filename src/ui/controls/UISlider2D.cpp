#include "ui/controls/UISlider2D.h"

#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Canvas.h"
#include "ui/layout/UIHelper.h"

namespace orvanta {

void UISlider2D::SetValue(Vector2 value) {
    if (platform::Approximately(value, _v2Value)) {
        return;
    }
    _v2Value = value;
    UpdateThumb();
    ReportValueChanged();
}

Vector2 UISlider2D::ValueRelative() const {
    return (_v2Value - _v2MinValue) / (_v2MaxValue - _v2MinValue);
}

void UISlider2D::SetValueRelative(Vector2 fraction) {
    SetValue(_v2MinValue + (_v2MaxValue - _v2MinValue) * glm::clamp(fraction, 0.0f, 1.0f));
}

void UISlider2D::SetValueUI(Vector2 localPosition) {
    const platform::RectTransform& rect = GetRectTransform();
    const Vector2 fraction =
        UIHelper::PivotTransformLocalPosition(localPosition, rect, {0, 0}) / rect.Size();
    if (platform::IsFinite(fraction)) {
        SetValueRelative(fraction);
    }
}

void UISlider2D::SetSlider(Vector2 screenPosition) {
    const platform::Canvas* canvas = GetCanvas();
    if (const auto point =
            canvas ? canvas->ScreenToLocal(GetRectTransform(), screenPosition) : std::nullopt) {
        SetValueUI(*point);
    }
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
