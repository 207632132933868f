/*
 * Finds an orbit camera and moves it to a preset, value by value as flags select, or as a whole.
 * Settings for the move come from an active preset, a copy made from the component's fields on
 * first use or replaced by a named one. A move initializes the camera, applies the interruption
 * setting, starts the single values, then hands over the whole preset and at last raises the
 * event. Without a camera none of this happens.
 */
#include "input_camera/staging/SetCameraOrbitPresetTransitioned.h"

#include "input_camera/controller/CameraManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {
namespace {

using Setter = SetCameraOrbitPresetTransitioned;
using Values = Setter::EOrbitPresetValues;

// The flags are independent bits: Azimut with Distance is 4 + 16 = 20 and moves these two alone.
// OrbitPreset, 64, moves nothing here, as the caller handles it.
void MoveValues(CameraOrbit& camera, const CameraOrbitPreset& preset, Values values,
                const NullInterpolation* pattern) {
    const auto move = [&]<class T>(
                          Values flag, std::string_view name,
                          void (CameraController::*set)(T, const CameraController::Transition&),
                          T value) {
        // A null pattern makes a null transition, which still goes to the setter together with the
        // value.
        if (HasFlag(values, flag)) {
            (camera.*set)(value, TransitionTo(camera, name, value, pattern));
        }
    };
    move(Values::Azimut, "Azimut", &CameraController::SetAzimut, preset.RotateAzimut());
    move(Values::Elevation, "Elevation", &CameraController::SetElevation, preset.RotateElevation());
    move(Values::Distance, "Distance", &CameraController::SetDistance, preset.Distance());
    move(Values::Target, "Target", &CameraController::SetTarget, preset.PositionCenter());
    move(Values::Position, "Position", &CameraController::SetPosition, preset.Position());
    if (!HasFlag(values, Values::FieldOfView)) {
        return;
    }
    // AddValueInterpolation gets no separate value, so a null transition would lose the target. In
    // that case the field of view is set directly.
    if (const auto transition = TransitionTo(camera, "FieldOfView", preset.FOV(), pattern)) {
        camera.AddValueInterpolation(transition, true);
    } else {
        camera.SetFieldOfView(preset.FOV());
    }
}

}

CameraOrbit* Setter::FindCameraOrbit(ECameraOrbitFind mode) {
    switch (mode) {
        case ECameraOrbitFind::CurrentCameraController:
            // Gives null when the current controller is of another type than an orbit camera.
            return dynamic_cast<orvanta::CameraOrbit*>(CameraManager::CurrentCameraController());
        case ECameraOrbitFind::FindByType:
            return platform::FindComponent<orvanta::CameraOrbit>();
        case ECameraOrbitFind::FindObjectByTag: {
            const platform::SceneObject* tagged = platform::FindObjectWithTag("CameraOrbit");
            return tagged ? tagged->GetComponent<orvanta::CameraOrbit>() : nullptr;
        }
        // Covers the mode Null, which leaves the camera to be set by hand, and numbers outside the
        // enum.
        default:
            return nullptr;
    }
}

CameraOrbit* Setter::CameraOrbit() {
    // The search is repeated at each call until it succeeds. From then on the found camera is
    // kept, even if another controller becomes the current one.
    if (!_co) {
        _co = FindCameraOrbit(_findMode);
    }
    return _co;
}

Setter::Preset& Setter::PresetActive() {
    // The component's fields are copied at the first use. SetDuration(2) on a fresh component
    // changes this copy and leaves _fDuration at 1; a later change to the fields does not reach
    // the copy.
    return _presetActive ? *_presetActive : _presetActive.emplace(PresetDefault());
}

void Setter::SetPresetActive(const OptionalText& id) {
    const Preset* named = FindTransitionPreset(_presets, id, *this);
    // An empty or unknown ID takes a fresh copy of the component's fields, which drops changes
    // made through the properties.
    _presetActive = named ? *named : PresetDefault();
}

void Setter::SetCameraOrbitPreset(CameraOrbitPreset* preset) {
    // With this flag alone no single value is moved; the camera's SetOrbitPreset does the whole
    // work.
    SetCameraOrbitPresetValues(preset, Values::OrbitPreset, PresetActive());
}

void Setter::SetCameraOrbitPresetValues(CameraOrbitPreset* preset) {
    SetCameraOrbitPresetValues(preset, PresetValuesSet(), PresetActive());
}

// The settings come by value, so a handler that changes the active preset during the call does not
// affect this move.
void Setter::SetCameraOrbitPresetValues(CameraOrbitPreset* preset, EOrbitPresetValues setValues,
                                        Preset setPreset) {
    orvanta::CameraOrbit* camera = CameraOrbit();
    // A curve move without a curve is dropped before the camera is touched, and no event is
    // raised.
    if (!camera || (setPreset.Mode() == ETransitionMode::LinearCurve && !setPreset.Curve())) {
        return;
    }
    // A move asked for in a creation hook must not be undone by the camera's own start.
    camera->Initialize();
    // Unset leaves the camera's own choice as it is.
    if (setPreset.InputInterruptsTransition() != BoolEnum::Unset) {
        camera->SetInputInterruptsTransition(
            BoolEnumHelper::IsTrue(setPreset.InputInterruptsTransition()));
    }
    const std::shared_ptr<NullInterpolation> pattern = setPreset.Template();
    if (preset) {
        MoveValues(*camera, *preset, setValues, pattern.get());
    }
    // This runs for a null preset too, since null is how the limits are lifted. The single values
    // above need a preset to read from and are skipped.
    if (HasFlag(setValues, Values::OrbitPreset)) {
        camera->SetOrbitPreset(preset, pattern.get());
    }
    // Raised when the move has been requested, not when it has ended: a timed transition may still
    // be running. It is also raised for a null preset.
    _onSet.Raise(std::make_shared<SetData>(SetData{camera, preset, setValues, setPreset.Mode(),
                                                   setPreset.Duration(), setPreset.Curve(),
                                                   setPreset.SmoothTime(), setPreset.MaxSpeed()}));
}

std::shared_ptr<NullInterpolation> Setter::Preset::Template() const {
    return MakeTemplate(KindOfMode(_mode));
}

Setter::Preset Setter::PresetDefault() const {
    Preset preset;
    preset.SetMode(_mode);
    preset.SetInputInterruptsTransition(_inputInterruptsTransition);
    preset.SetDuration(_fDuration);
    // Replaces the ease curve that the Preset constructor sets, so a component without a curve
    // yields a preset without one.
    preset.SetCurve(_curve);
    preset.SetSmoothTime(_fSmoothTime);
    preset.SetMaxSpeed(_fMaxSpeed);
    preset.SetPresetValuesSet(_presetValuesSet);
    return preset;
}

void Setter::Preset::Describe(platform::TypeBuilder<Preset>& type) {
    type.Base<TransitionSettings>()
        .Field("_mode", &Preset::_mode)
        .Field("_inputInterruptsTransition", &Preset::_inputInterruptsTransition)
        .Field("_presetValuesSet", &Preset::_presetValuesSet);
}

// The underscored fields are the component's own settings, while properties such as Duration read
// and write the active copy. InputInterruptsTransition is the exception: its property works on the
// component's field.
void Setter::Describe(platform::TypeBuilder<Setter>& type) {
    type.Field("_co", &Setter::_co)
        .Field("_findMode", &Setter::_findMode)
        .Field("_mode", &Setter::_mode)
        .Field("_inputInterruptsTransition", &Setter::_inputInterruptsTransition)
        .Field("_fDuration", &Setter::_fDuration)
        .Field("_curve", &Setter::_curve)
        .Field("_fSmoothTime", &Setter::_fSmoothTime)
        .Field("_fMaxSpeed", &Setter::_fMaxSpeed)
        .Field("_presetValuesSet", &Setter::_presetValuesSet)
        .Field("_presets", &Setter::_presets)
        .Field("_onSet", &Setter::_onSet)
        .Property("CameraOrbit", &Setter::CameraOrbit, &Setter::SetCameraOrbit)
        .Property("Mode", &Setter::Mode, &Setter::SetMode)
        .Property("Duration", &Setter::Duration, &Setter::SetDuration)
        .Property("Curve", &Setter::Curve, &Setter::SetCurve)
        .Property("SmoothTime", &Setter::SmoothTime, &Setter::SetSmoothTime)
        .Property("MaxSpeed", &Setter::MaxSpeed, &Setter::SetMaxSpeed)
        .Property("PresetValuesSet", &Setter::PresetValuesSet, &Setter::SetPresetValuesSet)
        .Property("InputInterruptsTransition", &Setter::InputInterruptsTransition,
                  &Setter::SetInputInterruptsTransition)
        .Handler("SetModeInt", &Setter::SetModeInt)
        .Handler("SetPresetValuesSetInt", &Setter::SetPresetValuesSetInt)
        .Handler("SetPresetActive", Overload<const OptionalText&>(&Setter::SetPresetActive))
        .Handler("SetCameraOrbitPreset", &Setter::SetCameraOrbitPreset)
        .Handler("SetCameraOrbitPresetValues",
                 Overload<CameraOrbitPreset*>(&Setter::SetCameraOrbitPresetValues));
}

}
