#pragma once

#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Text.h"
#include "ui/preferences/SensitivityProfileFollower.h"

#include <array>
#include <cmath>

namespace orvanta {

/// Edits the user's modifiers in the main camera's profile: for each action a slider for the
/// magnitude and a toggle for the inversion, as far as the profile allows them.
class UIPanelPreferencesCamera final : public SensitivityProfileFollower {
public:
    float Pan() const { return _pan; }
    void SetPan(float value) { Write(kPan, {std::abs(value), PanInvert()}); }
    float Rotate() const { return _rotate; }
    void SetRotate(float value) { Write(kRotate, {std::abs(value), RotateInvert()}); }
    float Zoom() const { return _zoom; }
    void SetZoom(float value) { Write(kZoom, {std::abs(value), ZoomInvert()}); }

    bool PanInvert() const { return _panInvert; }
    void SetPanInvert(bool inverted) { Write(kPan, {Pan(), inverted}); }
    bool RotateInvert() const { return _rotateInvert; }
    void SetRotateInvert(bool inverted) { Write(kRotate, {Rotate(), inverted}); }
    bool ZoomInvert() const { return _zoomInvert; }
    void SetZoomInvert(bool inverted) { Write(kZoom, {Zoom(), inverted}); }

    /// These take a signed modifier. With `compare`, the present one does nothing.
    void SetPan(float modifier, bool compare) { Take(kPan, modifier, compare); }
    void SetRotate(float modifier, bool compare) { Take(kRotate, modifier, compare); }
    void SetZoom(float modifier, bool compare) { Take(kZoom, modifier, compare); }

    /// Back to 1, keeping the inversions and whatever the user may not change.
    void ButtonResetSlider();
    void ButtonResetCamera();
    void ResetCameraManagerMainCameracontroller();

    /// The user's input, taken only where the profile allows it.
    void HandleSliderPanSensitivityChanged(float value) { HandleSliderChanged(kPan, value); }
    void HandleSliderRotateSensitivityChanged(float value) { HandleSliderChanged(kRotate, value); }
    void HandleSliderZoomSensitivityChanged(float value) { HandleSliderChanged(kZoom, value); }
    void HandleTogglePanInvertChanged(bool inverted) { HandleToggleChanged(kPan, inverted); }
    void HandleToggleRotateInvertChanged(bool inverted) { HandleToggleChanged(kRotate, inverted); }
    void HandleToggleZoomInvertChanged(bool inverted) { HandleToggleChanged(kZoom, inverted); }
    /// Changes made elsewhere, such as stored values being applied.
    void HandleProfilePanSensitivityChanged(float modifier) { SetPan(modifier, true); }
    void HandleProfileRotateSensitivityChanged(float modifier) { SetRotate(modifier, true); }
    void HandleProfileZoomSensitivityChanged(float modifier) { SetZoom(modifier, true); }
    void HandleCameraControllerChanged(CameraController* controller) {
        SetCameraControllerCurrent(controller);
    }
    void HandleCameraRemoved(CameraController* controller);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIPanelPreferencesCamera>& type);

private:
    enum Action { kPan, kRotate, kZoom };
    static constexpr std::array kActions{kPan, kRotate, kZoom};

    struct Modifier {
        static Modifier Of(float value) { return {std::abs(value), value < 0}; }
        float Signed() const { return inverted ? -magnitude : magnitude; }
        bool operator==(const Modifier&) const = default;

        float magnitude = 0;
        bool inverted = false;
    };

    struct ModifierFields {
        float UIPanelPreferencesCamera::*magnitude;
        bool UIPanelPreferencesCamera::*inverted;
    };
    /// By action.
    static const std::array<ModifierFields, kActions.size()> kModifierFields;

    struct Controls {
        platform::Slider* slider;
        platform::Toggle* toggle;
        platform::SceneObject* sliderRow;
        platform::SceneObject* toggleRow;
    };

    void HandleProfileReplaced(CameraInputSensitivity* previous) override;
    Modifier Current(Action action) const;
    Controls ControlsOf(Action action) const;
    /// Starts or stops listening to the sliders, the toggles and the camera manager.
    void Listen(bool listen);
    void HandleSliderChanged(Action action, float value);
    void HandleToggleChanged(Action action, bool inverted);
    bool MayScale(Action action) const;
    bool MayInvert(Action action) const;
    /// The wish, with the profile's own value in the parts that the user may not change.
    Modifier Allowed(Action action, Modifier wish) const;
    void Write(Action action, Modifier modifier);
    void Take(Action action, float modifier, bool compare);
    void Apply(Action action, Modifier modifier);

    Ref<platform::Text> _uiTextProfile;
    Ref<platform::Slider> _uiSliderRotateSensitivity;
    Ref<platform::Slider> _uiSliderPanSensitivity;
    Ref<platform::Slider> _uiSliderZoomSensitivity;
    Ref<platform::Toggle> _uiToggleRotateSensitivityInvert;
    Ref<platform::Toggle> _uiTogglePanSensitivityInvert;
    Ref<platform::Toggle> _uiToggleZoomSensitivityInvert;
    Ref<platform::SceneObject> _goPanelRotate;
    Ref<platform::SceneObject> _goPanelPan;
    Ref<platform::SceneObject> _goPanelZoom;
    Ref<platform::SceneObject> _goPanelRotateInvert;
    Ref<platform::SceneObject> _goPanelPanInvert;
    Ref<platform::SceneObject> _goPanelZoomInvert;
    /// Never negative.
    float _pan = 0;
    float _rotate = 0;
    float _zoom = 0;
    bool _panInvert = false;
    bool _rotateInvert = false;
    bool _zoomInvert = false;
    bool _valueSetCheck = false;
    /// While the panel shows its own values on the controls, their change events are ignored.
    bool _bShowing = false;
};

}
