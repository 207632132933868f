#pragma once

#include "input_camera/staging/TransitionSettings.h"

namespace orvanta {

/// Lets wiring move single values of any camera controller, to a value or by an offset, with the
/// active one of its named transitions. Without a controller nothing happens.
class SetCameraControllerTransitioned final : public platform::Component {
public:
    enum class ETransitionMode { Linear, LinearCurve, SmoothDamp };

    class Preset : public TransitionSettings {
    public:
        ETransitionMode Mode() const { return _mode; }
        void SetMode(ETransitionMode mode) { _mode = mode; }
        void SetModeInt(int mode) { _mode = static_cast<ETransitionMode>(mode); }

        std::shared_ptr<NullInterpolation> Template() const;

        static void Describe(platform::TypeBuilder<Preset>& type);

    private:
        ETransitionMode _mode = ETransitionMode::Linear;
    };

    orvanta::CameraController* CameraController() const { return _cc; }
    void SetCameraController(orvanta::CameraController* cc) { _cc = cc; }
    /// Anything but the ID of a preset selects the default: linear, in one second.
    void SetPresetActive(const OptionalText& id);

    void SetAzimut(float value) { SetAzimut(value, PresetActive()); }
    void SetElevation(float value) { SetElevation(value, PresetActive()); }
    void SetDistance(float value) { SetDistance(value, PresetActive()); }
    void SetTarget(Vector3 value) { SetTarget(value, PresetActive()); }
    void SetPosition(Vector3 value) { SetPosition(value, PresetActive()); }
    void SetFieldOfView(float value) { SetFieldOfView(value, PresetActive()); }

    void SetAzimut(float value, const Preset& preset);
    void SetElevation(float value, const Preset& preset);
    void SetDistance(float value, const Preset& preset);
    void SetTarget(Vector3 value, const Preset& preset);
    void SetPosition(Vector3 value, const Preset& preset);
    void SetFieldOfView(float value, const Preset& preset);

    void SetAzimutOffset(float value);
    void SetElevationOffset(float value);
    void SetDistanceOffset(float value);
    void SetTargetOffset(Vector3 value);
    void SetPositionOffset(Vector3 value);
    void SetFieldOfViewOffset(float value);

    /// One full turn; a direction of 0 counts as positive.
    void DoAzimut360(int direction, float duration, const Preset& preset);
    void Do360Direction(int direction) {
        DoAzimut360(direction, PresetActive().Duration(), PresetActive());
    }
    void Do360Positive(float duration) { DoAzimut360(1, duration, PresetActive()); }
    void Do360Negative(float duration) { DoAzimut360(-1, duration, PresetActive()); }

    static void Describe(platform::TypeBuilder<SetCameraControllerTransitioned>& type);

private:
    const Preset& PresetActive() const;

    Ref<orvanta::CameraController> _cc;
    Preset _presetDefault;
    std::vector<Preset> _presets;
    std::optional<std::size_t> _presetActive;
};

}
