#pragma once

#include "core/values/BoolEnum.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "input_camera/staging/TransitionSettings.h"

namespace orvanta {

/// Moves an orbit camera to a preset, or to some of its values, with the active transition. The
/// component's own settings make up the default transition; named ones can take its place.
class SetCameraOrbitPresetTransitioned final : public platform::Component {
public:
    enum class ETransitionMode { Null, Linear, LinearCurve, SmoothDamp };

    /// OrbitPreset is the whole preset, limits included.
    enum class EOrbitPresetValues {
        Target = 1,
        Position = 2,
        Azimut = 4,
        Elevation = 8,
        Distance = 16,
        FieldOfView = 32,
        OrbitPreset = 64
    };
    friend void EnableFlags(EOrbitPresetValues);

    /// How the camera is found while none is set. The tag is "CameraOrbit".
    enum class ECameraOrbitFind { Null, CurrentCameraController, FindByType, FindObjectByTag };

    class Preset : public TransitionSettings {
    public:
        Preset() { SetCurve(platform::Curve::EaseInOut(0, 0, 1, 1)); }

        ETransitionMode Mode() const { return _mode; }
        void SetMode(ETransitionMode mode) { _mode = mode; }
        void SetModeInt(int mode) { _mode = static_cast<ETransitionMode>(mode); }
        BoolEnum InputInterruptsTransition() const { return _inputInterruptsTransition; }
        void SetInputInterruptsTransition(BoolEnum interrupts) {
            _inputInterruptsTransition = interrupts;
        }
        EOrbitPresetValues PresetValuesSet() const { return _presetValuesSet; }
        void SetPresetValuesSet(EOrbitPresetValues values) { _presetValuesSet = values; }

        /// Null for the mode Null, or one that scene data made up: the move is then made at once.
        std::shared_ptr<NullInterpolation> Template() const;

        static void Describe(platform::TypeBuilder<Preset>& type);

    private:
        ETransitionMode _mode = ETransitionMode::Null;
        BoolEnum _inputInterruptsTransition = BoolEnum::Unset;
        EOrbitPresetValues _presetValuesSet{};
    };

    /// What was applied.
    struct SetData {
        Ref<orvanta::CameraOrbit> CameraController;
        Ref<CameraOrbitPreset> Preset;
        EOrbitPresetValues SetValues{};
        ETransitionMode Mode{};
        float Duration = 0.0f;
        std::optional<platform::Curve> Curve;
        float SmoothTime = 0.0f;
        float MaxSpeed = 0.0f;
    };
    using SetDataArgumentEvent = Event<std::shared_ptr<SetData>>;

    static orvanta::CameraOrbit* FindCameraOrbit(ECameraOrbitFind mode);
    orvanta::CameraOrbit* CameraOrbit();
    void SetCameraOrbit(orvanta::CameraOrbit* camera) { _co = camera; }
    SetDataArgumentEvent& OnSet() { return _onSet; }

    /// Always a copy, so the properties below never change a named preset or the default.
    Preset& PresetActive();
    void SetPresetActive(const Preset& preset) { _presetActive = preset; }
    void SetPresetActive(const OptionalText& id);

    ETransitionMode Mode() { return PresetActive().Mode(); }
    void SetMode(ETransitionMode mode) { PresetActive().SetMode(mode); }
    void SetModeInt(int mode) { PresetActive().SetModeInt(mode); }
    float Duration() { return PresetActive().Duration(); }
    void SetDuration(float seconds) { PresetActive().SetDuration(seconds); }
    std::optional<platform::Curve> Curve() { return PresetActive().Curve(); }
    void SetCurve(std::optional<platform::Curve> curve) {
        PresetActive().SetCurve(std::move(curve));
    }
    float SmoothTime() { return PresetActive().SmoothTime(); }
    void SetSmoothTime(float seconds) { PresetActive().SetSmoothTime(seconds); }
    float MaxSpeed() { return PresetActive().MaxSpeed(); }
    void SetMaxSpeed(float speed) { PresetActive().SetMaxSpeed(speed); }
    EOrbitPresetValues PresetValuesSet() { return PresetActive().PresetValuesSet(); }
    void SetPresetValuesSet(EOrbitPresetValues values) {
        PresetActive().SetPresetValuesSet(values);
    }
    void SetPresetValuesSetInt(int values) {
        SetPresetValuesSet(static_cast<EOrbitPresetValues>(values));
    }

    /// A setting of the default transition; an active copy of it is not changed.
    BoolEnum InputInterruptsTransition() const { return _inputInterruptsTransition; }
    void SetInputInterruptsTransition(BoolEnum interrupts) {
        _inputInterruptsTransition = interrupts;
    }

    /// Moves to the whole preset; null lifts the camera's limits.
    void SetCameraOrbitPreset(CameraOrbitPreset* preset);
    /// Moves the values that the active transition selects.
    void SetCameraOrbitPresetValues(CameraOrbitPreset* preset);
    void SetCameraOrbitPresetValues(CameraOrbitPreset* preset, EOrbitPresetValues setValues,
                                    Preset setPreset);

    static void Describe(platform::TypeBuilder<SetCameraOrbitPresetTransitioned>& type);

private:
    Preset PresetDefault() const;

    Ref<orvanta::CameraOrbit> _co;
    ECameraOrbitFind _findMode = ECameraOrbitFind::Null;
    ETransitionMode _mode = ETransitionMode::Null;
    BoolEnum _inputInterruptsTransition = BoolEnum::Unset;
    float _fDuration = 1.0f;
    std::optional<platform::Curve> _curve = platform::Curve::EaseInOut(0, 0, 1, 1);
    float _fSmoothTime = 0.25f;
    float _fMaxSpeed = 100.0f;
    EOrbitPresetValues _presetValuesSet{};
    std::vector<Preset> _presets;
    SetDataArgumentEvent _onSet;
    std::optional<Preset> _presetActive;
};

}
