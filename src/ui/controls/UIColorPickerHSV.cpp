/*
 * Keeps one colour, two widgets and two swatches in step, in both directions. A colour set by code
 * is split into hue, saturation and value and written to the widgets, while a widget moved by the
 * user makes the colour be computed again from both. A flag marks the first direction, so that the
 * widgets' own change events do not start the second.
 */
#include "ui/controls/UIColorPickerHSV.h"

#include "core/graphics/GraphicsHelper.h"
#include "core/values/FlagScope.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void UIColorPickerHSV::FirstUpdate() {
    // Both widgets are needed to form a colour, so with one missing neither is hooked.
    // SetColorForce still positions the one that is there.
    if (_uiSlider2DSaturationValue && _uiSliderHue) {
        _uiSlider2DSaturationValue->OnValueChanged().Add(
            this, &UIColorPickerHSV::HandleSaturationValueSliderChanged);
        _uiSliderHue->ValueChanged().Add(this, &UIColorPickerHSV::HandleSliderValueChanged);
    }
    // Forced, because SetColor would find the stored colour unchanged and leave the widgets where
    // they are.
    SetColorForce(_colorCurrent);
}

void UIColorPickerHSV::Removed() {
    if (_uiSlider2DSaturationValue) {
        _uiSlider2DSaturationValue->OnValueChanged().Remove(
            this, &UIColorPickerHSV::HandleSaturationValueSliderChanged);
    }
    if (_uiSliderHue) {
        _uiSliderHue->ValueChanged().Remove(this, &UIColorPickerHSV::HandleSliderValueChanged);
    }
}

void UIColorPickerHSV::SetColor(Color color) {
    if (color != _colorCurrent) {
        SetColorForce(color);
    }
}

void UIColorPickerHSV::SetColorForce(Color color) {
    _colorCurrent = color;
    float hue = 0;
    Vector2 field;
    GraphicsHelper::RGBToHSV(color, hue, field.x, field.y);
    {
        // Setting the field raises its change event. Without the flag the handler would compute
        // the colour again from the widgets, and a colour with alpha 0.5 would come back with
        // alpha 1.
        const FlagScope writing(_writingWidgets);
        if (_uiSliderHue) {
            _uiSliderHue->SetValue(hue);
        }
        if (_uiSlider2DSaturationValue) {
            _uiSlider2DSaturationValue->SetValue(field);
        }
    }
    ShowSwatches(hue);
    FireOnColorChanged();
}

// The widgets stay where the user put them: a grey has no hue to write back.
void UIColorPickerHSV::HandleWidgetChanged() {
    if (_writingWidgets || !_uiSliderHue || !_uiSlider2DSaturationValue) {
        return;
    }
    const float hue = _uiSliderHue->Value();
    const Vector2 field = _uiSlider2DSaturationValue->Value();
    const Color before =
        std::exchange(_colorCurrent, GraphicsHelper::HSVToRGB(hue, field.x, field.y));
    // Runs even when the colour stays the same. For an opaque grey with saturation 0 and value
    // 0.5, moving the hue from 0 to 120 keeps the grey and raises no event, but the overlay must
    // turn green.
    ShowSwatches(hue);
    if (before != _colorCurrent) {
        FireOnColorChanged();
    }
}

void UIColorPickerHSV::ShowSwatches(float hue) {
    if (_uiImageColorOverlay) {
        // Full saturation and value give the pure hue, such as pure green for 120.
        _uiImageColorOverlay->SetColor(GraphicsHelper::HSVToRGB(hue, 1, 1));
    }
    if (_uiImageColorOut) {
        _uiImageColorOut->SetColor(_colorCurrent);
    }
}

bool UIColorPickerHSV::Visible() const {
    return Owner().Active();
}

void UIColorPickerHSV::SetVisible(bool visible) {
    if (visible != Visible()) {
        Owner().SetActive(visible);
        // Comes after the switch, because the event reads Visible() and has to carry the new
        // state.
        FireOnVisibilityChanged();
    }
}

void UIColorPickerHSV::Describe(platform::TypeBuilder<UIColorPickerHSV>& type) {
    using Self = UIColorPickerHSV;
    type.Field("_uiSlider2DSaturationValue", &Self::_uiSlider2DSaturationValue)
        .Field("_uiSliderHue", &Self::_uiSliderHue)
        .Field("_uiImageColorOverlay", &Self::_uiImageColorOverlay)
        .Field("_uiImageColorOut", &Self::_uiImageColorOut)
        .Field("_colorCurrent", &Self::_colorCurrent)
        .Property("Color", &Self::GetColor, &Self::SetColor)
        .Property("ColorForce", &Self::GetColor, &Self::SetColorForce)
        .Property("Visible", &Self::Visible, &Self::SetVisible)
        .Handler("HandleSliderValueChanged", &Self::HandleSliderValueChanged)
        .Handler("HandleSaturationValueSliderChanged", &Self::HandleSaturationValueSliderChanged);
}

}
