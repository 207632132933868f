#pragma once

#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "ui/controls/UISlider2D.h"

namespace orvanta {

/// Keeps a colour in step with a hue slider, in degrees, and a field of saturation and value.
class UIColorPickerHSV final : public platform::Component {
public:
    Color GetColor() const { return _colorCurrent; }
    void SetColor(Color color);
    /// Updates the widgets and notifies even for the current colour.
    void SetColorForce(Color color);
    bool Visible() const;
    void SetVisible(bool visible);

    DelegatesBasicTypes::DelegateColorArgument& OnColorChanged() { return _onColorChanged; }
    DelegatesBasicTypes::DelegateBoolArgument& OnVisibilityChanged() {
        return _onVisibilityChanged;
    }
    void FireOnColorChanged() { _onColorChanged.Raise(this, GetColor()); }
    void FireOnVisibilityChanged() { _onVisibilityChanged.Raise(this, Visible()); }

    /// The user moved a widget: the colour becomes what both express, with alpha 1.
    void HandleSliderValueChanged(float /*hue*/) { HandleWidgetChanged(); }
    void HandleSaturationValueSliderChanged(platform::Object* /*sender*/, Vector2 /*value*/) {
        HandleWidgetChanged();
    }

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIColorPickerHSV>& type);

private:
    void HandleWidgetChanged();
    void ShowSwatches(float hue);

    Ref<UISlider2D> _uiSlider2DSaturationValue;
    Ref<platform::Slider> _uiSliderHue;
    Ref<platform::Image> _uiImageColorOverlay;
    Ref<platform::Image> _uiImageColorOut;
    Color _colorCurrent = Color::White();
    DelegatesBasicTypes::DelegateColorArgument _onColorChanged;
    DelegatesBasicTypes::DelegateBoolArgument _onVisibilityChanged;
    bool _writingWidgets = false;
};

}
