#pragma once

#include "input_camera/controller/CameraController.h"
#include "platform/base/Log.h"

namespace orvanta {

/// The timing of a camera move, as the two setter components keep it in their presets.
class TransitionSettings {
public:
    const OptionalText& ID() const { return _sID; }
    float Duration() const { return _fDuration; }
    void SetDuration(float seconds) { _fDuration = seconds; }
    const std::optional<platform::Curve>& Curve() const { return _curve; }
    void SetCurve(std::optional<platform::Curve> curve) { _curve = std::move(curve); }
    float SmoothTime() const { return _fSmoothTime; }
    void SetSmoothTime(float seconds) { _fSmoothTime = seconds; }
    float MaxSpeed() const { return _fMaxSpeed; }
    void SetMaxSpeed(float speed) { _fMaxSpeed = speed; }

    static void Describe(platform::TypeBuilder<TransitionSettings>& type);

protected:
    enum class Kind { Instant, Linear, LinearCurve, SmoothDamp };

    /// A template with this timing; null for an instant move.
    std::shared_ptr<NullInterpolation> MakeTemplate(Kind kind) const;

    /// The kind that a setter's mode names. A mode that scene data made up moves at once.
    template <class Mode>
    static Kind KindOfMode(Mode mode) {
        switch (mode) {
            case Mode::Linear:
                return Kind::Linear;
            case Mode::LinearCurve:
                return Kind::LinearCurve;
            case Mode::SmoothDamp:
                return Kind::SmoothDamp;
            default:
                return Kind::Instant;
        }
    }

private:
    OptionalText _sID;
    float _fDuration = 1.0f;
    std::optional<platform::Curve> _curve;
    float _fSmoothTime = 0.25f;
    float _fMaxSpeed = 100.0f;
};

/// A transition of one of the controller's properties from where it stands, with the template's
/// timing. Null without a template, or when it would not be valid.
CameraController::Transition TransitionTo(CameraController& cc, std::string_view propertyName,
                                          const BoxedValue& value,
                                          const NullInterpolation* pattern);

/// The first preset with the ID. An unknown one is logged under the component's name; an empty one
/// asks for the default, as any does when there are no presets.
template <class Preset>
Preset* FindTransitionPreset(std::vector<Preset>& presets, const OptionalText& id,
                             const platform::Object& component) {
    if (presets.empty() || id.value_or("").empty()) {
        return nullptr;
    }
    for (Preset& preset : presets) {
        if (preset.ID() == id) {
            return &preset;
        }
    }
    Log::Warning("[{}.SetPresetActive] Preset id: {} not found", component.ClassName(), *id);
    return nullptr;
}

}
