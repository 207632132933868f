/*
 * Keeps three holders of each camera modifier in step: the panel's own fields, the slider with its
 * toggle, and the followed profile. The panel splits a modifier into a magnitude and an inversion,
 * while the profile has one signed number, negative when inverted. User input and the property
 * setters enter through Write, profile changes through Take, and both end in Apply, which updates
 * fields, controls and profile in that order. The loops this could start are cut by _bShowing on
 * the controls' side and by Take's comparison on the profile's side.
 */
#include "ui/preferences/UIPanelPreferencesCamera.h"

#include "content_framework/Elements.h"
#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "ui/preferences/ShowingScope.h"

namespace orvanta {

namespace {

using Self = UIPanelPreferencesCamera;
using Profile = CameraInputSensitivity;

// Ties one action to the profile members and panel handlers that serve it, so the methods below
// need no switch per action. The changed event carries the signed modifier, the slider a
// magnitude.
struct ProfileAccess {
    float (Profile::*read)() const;
    void (Profile::*write)(float);
    bool (Profile::*mayScale)() const;
    bool (Profile::*mayInvert)() const;
    Event<float> Profile::*changed;
    void (Self::*handleChanged)(float);
    void (Self::*handleSlider)(float);
    void (Self::*handleToggle)(bool);
};

/// By action.
constexpr ProfileAccess kAccess[] = {
    {&Profile::PanModify, &Profile::SetPanModify, &Profile::PanModifiable,
     &Profile::PanInvertModifiable, &Profile::PanXModifyChanged,
     &Self::HandleProfilePanSensitivityChanged, &Self::HandleSliderPanSensitivityChanged,
     &Self::HandleTogglePanInvertChanged},
    {&Profile::RotateModify, &Profile::SetRotateModify, &Profile::RotateModifiable,
     &Profile::RotateInvertModifiable, &Profile::RotateXModifyChanged,
     &Self::HandleProfileRotateSensitivityChanged, &Self::HandleSliderRotateSensitivityChanged,
     &Self::HandleToggleRotateInvertChanged},
    {&Profile::ZoomModify, &Profile::SetZoomModify, &Profile::ZoomModifiable,
     &Profile::ZoomInvertModifiable, &Profile::ZoomModifyChanged,
     &Self::HandleProfileZoomSensitivityChanged, &Self::HandleSliderZoomSensitivityChanged,
     &Self::HandleToggleZoomInvertChanged},
};

}

// The order must match the Action enum, as in kAccess and in ControlsOf, since the action is the
// index into all three.
const std::array<Self::ModifierFields, Self::kActions.size()> Self::kModifierFields{{
    {&Self::_pan, &Self::_panInvert},
    {&Self::_rotate, &Self::_rotateInvert},
    {&Self::_zoom, &Self::_zoomInvert},
}};

Self::Modifier Self::Current(Action action) const {
    return {this->*kModifierFields[action].magnitude, this->*kModifierFields[action].inverted};
}

void Self::Listen(bool listen) {
    const auto follow = [this, listen](auto& event, auto handler) {
        if (listen) {
            event.AddOnce(this, handler);
        } else {
            event.Remove(this, handler);
        }
    };
    for (const Action action : kActions) {
        const Controls controls = ControlsOf(action);
        if (controls.slider) {
            follow(controls.slider->ValueChanged(), kAccess[action].handleSlider);
        }
        if (controls.toggle) {
            follow(controls.toggle->ValueChanged(), kAccess[action].handleToggle);
        }
    }
    if (CameraManager* manager =
            listen ? CameraManager::Instance() : CameraManager::InstanceQuery()) {
        follow(manager->CameraControllerRemoved, &Self::HandleCameraRemoved);
    }
}

void Self::FirstUpdate() {
    Listen(true);
    FollowMainController();
    // Without a camera manager FollowMainController does nothing, and this call makes the first
    // write of the profile, which hides the rows and shows "-". Otherwise the profile is unchanged
    // and the call returns early.
    HandleControllerReplaced();
    SetEnabled(false);
}

void Self::Removed() {
    Listen(false);
    // The base class clears the profile, so if one is still held, HandleProfileReplaced runs once
    // more and ends the subscriptions to it.
    SensitivityProfileFollower::Removed();
}

void Self::HandleSliderChanged(Action action, float value) {
    // MayScale is false without a profile, so user input is then dropped. A slider at 0.5 with the
    // inversion on gives {0.5, true}, which is -0.5 for the profile.
    if (!_bShowing && MayScale(action)) {
        Write(action, {std::abs(value), Current(action).inverted});
    }
}

void Self::HandleToggleChanged(Action action, bool inverted) {
    if (!_bShowing && MayInvert(action)) {
        Write(action, {Current(action).magnitude, inverted});
    }
}

void Self::HandleCameraRemoved(CameraController* controller) {
    // The removal of a camera that the panel does not follow changes nothing here.
    if (controller == CameraControllerCurrent()) {
        SetCameraControllerCurrent(nullptr);
    }
}

// Slots can be null, which is why Listen and Apply test the slider and the toggle before use.
Self::Controls Self::ControlsOf(Action action) const {
    const Controls controls[] = {
        {_uiSliderPanSensitivity, _uiTogglePanSensitivityInvert, _goPanelPan, _goPanelPanInvert},
        {_uiSliderRotateSensitivity, _uiToggleRotateSensitivityInvert, _goPanelRotate,
         _goPanelRotateInvert},
        {_uiSliderZoomSensitivity, _uiToggleZoomSensitivityInvert, _goPanelZoom,
         _goPanelZoomInvert},
    };
    return controls[action];
}

bool Self::MayScale(Action action) const {
    return InputProfileCurrent() && std::invoke(kAccess[action].mayScale, InputProfileCurrent());
}

bool Self::MayInvert(Action action) const {
    return InputProfileCurrent() && std::invoke(kAccess[action].mayInvert, InputProfileCurrent());
}

// Needs a current profile, because the own value is read from it. With -2 in the profile, scaling
// allowed and inversion locked, the wish {1, false} gives {1, true}, so -1.
Self::Modifier Self::Allowed(Action action, Modifier wish) const {
    const Modifier own = Modifier::Of(std::invoke(kAccess[action].read, InputProfileCurrent()));
    return {(MayScale(action) ? wish : own).magnitude, (MayInvert(action) ? wish : own).inverted};
}

void Self::HandleProfileReplaced(Profile* previous) {
    Profile* profile = InputProfileCurrent();
    for (const Action action : kActions) {
        // The old profile must lose its handlers, or its later changes would overwrite the values
        // taken from the new one.
        if (previous) {
            (previous->*kAccess[action].changed).RemoveAll(this);
        }
        const Controls controls = ControlsOf(action);
        Elements::SetInteractable(controls.slider, MayScale(action));
        Elements::SetInteractable(controls.toggle, MayInvert(action));
        Elements::SetActive(controls.sliderRow, MayScale(action));
        Elements::SetActive(controls.toggleRow, MayInvert(action));
        if (profile) {
            (profile->*kAccess[action].changed).AddOnce(this, kAccess[action].handleChanged);
            // Taken without comparison, so that the controls are set even where the fields already
            // hold this value. Apply writes it back to the profile; if the profile announces it,
            // Take finds it equal and stops.
            Take(action, std::invoke(kAccess[action].read, profile), false);
        }
    }
    Elements::SetText(_uiTextProfile, profile ? profile->ID() : "-");
}

void Self::Write(Action action, Modifier modifier) {
    // The first write is applied even if it equals the fields' starting values; one flag serves
    // all three actions. The user handlers check what the profile allows before they come here,
    // the property setters do not.
    if (!std::exchange(_valueSetCheck, true) || modifier != Current(action)) {
        Apply(action, modifier);
    }
}

void Self::Take(Action action, float modifier, bool compare) {
    // Signed numbers are compared, and -0 equals 0, so a zero from the profile leaves an inversion
    // at magnitude 0 as it is.
    if (!compare || modifier != Current(action).Signed()) {
        Apply(action, Modifier::Of(modifier));
    }
}

void Self::Apply(Action action, Modifier modifier) {
    // The fields are set first, so that an event raised by the write to the profile below finds
    // them equal in Take.
    this->*kModifierFields[action].magnitude = modifier.magnitude;
    this->*kModifierFields[action].inverted = modifier.inverted;
    const Controls controls = ControlsOf(action);
    // A slider that cannot show the value echoes the one it shows; that is not the user's choice.
    {
        const ShowingScope showing(_bShowing);
        if (controls.slider) {
            // With a slider limited to 2, a magnitude of 3 stays 3 in the field and goes on to the
            // profile, while the slider shows 2.
            controls.slider->SetValue(modifier.magnitude);
        }
        if (controls.toggle) {
            controls.toggle->SetIsOn(modifier.inverted);
        }
    }
    if (Profile* profile = InputProfileCurrent()) {
        std::invoke(kAccess[action].write, profile,
                    (action == kRotate ? Allowed(action, modifier) : modifier).Signed());
    }
}

void Self::ButtonResetSlider() {
    for (const Action action : kActions) {
        if (InputProfileCurrent()) {
            // The fields {2.5, true} become -1 if both parts may change; with scaling locked, the
            // profile's own magnitude stays. Since compare is on, a modifier already at the result
            // is not applied again.
            Take(action, Allowed(action, {1, Current(action).inverted}).Signed(), true);
        }
    }
}

void Self::ButtonResetCamera() {
    if (CameraController* controller = CameraControllerCurrent()) {
        controller->ResetCamera();
    }
}

void Self::ResetCameraManagerMainCameracontroller() {
    // Asks the manager at the time of the call, whereas ButtonResetCamera uses the controller that
    // the panel follows.
    if (CameraController* controller = CameraManager::MainCameraController()) {
        controller->ResetCamera();
    }
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    // SetPan, SetRotate and SetZoom each have a second overload with a compare flag, so a plain
    // member pointer would be ambiguous; Overload<float> picks the one with a single float.
    type.Base<SensitivityProfileFollower>()
        .Field("_uiTextProfile", &Self::_uiTextProfile)
        .Field("_uiSliderRotateSensitivity", &Self::_uiSliderRotateSensitivity)
        .Field("_uiSliderPanSensitivity", &Self::_uiSliderPanSensitivity)
        .Field("_uiSliderZoomSensitivity", &Self::_uiSliderZoomSensitivity)
        .Field("_uiToggleRotateSensitivityInvert", &Self::_uiToggleRotateSensitivityInvert)
        .Field("_uiTogglePanSensitivityInvert", &Self::_uiTogglePanSensitivityInvert)
        .Field("_uiToggleZoomSensitivityInvert", &Self::_uiToggleZoomSensitivityInvert)
        .Field("_goPanelRotate", &Self::_goPanelRotate)
        .Field("_goPanelPan", &Self::_goPanelPan)
        .Field("_goPanelZoom", &Self::_goPanelZoom)
        .Field("_goPanelRotateInvert", &Self::_goPanelRotateInvert)
        .Field("_goPanelPanInvert", &Self::_goPanelPanInvert)
        .Field("_goPanelZoomInvert", &Self::_goPanelZoomInvert)
        .Property("Pan", &Self::Pan, Overload<float>(&Self::SetPan))
        .Property("Rotate", &Self::Rotate, Overload<float>(&Self::SetRotate))
        .Property("Zoom", &Self::Zoom, Overload<float>(&Self::SetZoom))
        .Property("PanInvert", &Self::PanInvert, &Self::SetPanInvert)
        .Property("RotateInvert", &Self::RotateInvert, &Self::SetRotateInvert)
        .Property("ZoomInvert", &Self::ZoomInvert, &Self::SetZoomInvert)
        .Handler("HandleSliderPanSensitivityChanged", &Self::HandleSliderPanSensitivityChanged)
        .Handler("HandleSliderRotateSensitivityChanged",
                 &Self::HandleSliderRotateSensitivityChanged)
        .Handler("HandleSliderZoomSensitivityChanged", &Self::HandleSliderZoomSensitivityChanged)
        .Handler("HandleTogglePanInvertChanged", &Self::HandleTogglePanInvertChanged)
        .Handler("HandleToggleRotateInvertChanged", &Self::HandleToggleRotateInvertChanged)
        .Handler("HandleToggleZoomInvertChanged", &Self::HandleToggleZoomInvertChanged)
        .Handler("HandleProfilePanSensitivityChanged", &Self::HandleProfilePanSensitivityChanged)
        .Handler("HandleProfileRotateSensitivityChanged",
                 &Self::HandleProfileRotateSensitivityChanged)
        .Handler("HandleProfileZoomSensitivityChanged", &Self::HandleProfileZoomSensitivityChanged)
        .Handler("HandleCameraControllerChanged", &Self::HandleCameraControllerChanged)
        .Handler("HandleCameraRemoved", &Self::HandleCameraRemoved)
        .Handler("ButtonResetSlider", &Self::ButtonResetSlider)
        .Handler("ButtonResetCamera", &Self::ButtonResetCamera)
        .Handler("ResetCameraManagerMainCameracontroller",
                 &Self::ResetCameraManagerMainCameracontroller);
}

}
