/*
 * Turns a request for one camera value into a transition with a preset's timing and hands it to
 * the controller. The offset methods add to the value read at the call and go through the
 * one-argument setters, which use the active preset. That preset is kept as an index into the
 * list, with a built-in default behind it. The full turn goes its own way, because its start and
 * end are the same angle.
 */
#include "input_camera/staging/SetCameraControllerTransitioned.h"

#include "core/transition/InterpolationHelpers.h"
#include "input_camera/controller/CameraInterpolationHelper.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {
namespace {

using Setter = SetCameraControllerTransitioned;

}

// The mode is mapped by name, not by number: Linear is 0 in this enum but 1 in Kind, where 0 is
// Instant, so a cast would pick the wrong kind.
std::shared_ptr<NullInterpolation> Setter::Preset::Template() const {
    return MakeTemplate(KindOfMode(_mode));
}

void Setter::SetPresetActive(const OptionalText& id) {
    const Preset* named = FindTransitionPreset(_presets, id, *this);
    // The search returns a pointer into the list, and the distance from its start is the index:
    // the third preset gives 2. An index stays usable when the vector moves its storage, where a
    // pointer would dangle.
    _presetActive = named ? std::optional<std::size_t>(named - _presets.data()) : std::nullopt;
}

void Setter::SetAzimut(float value, const Preset& preset) {
    if (_cc) {
        _cc->SetAzimut(value, TransitionTo(*_cc, "Azimut", value, preset.Template().get()));
    }
}

void Setter::SetElevation(float value, const Preset& preset) {
    if (_cc) {
        _cc->SetElevation(value, TransitionTo(*_cc, "Elevation", value, preset.Template().get()));
    }
}

void Setter::SetDistance(float value, const Preset& preset) {
    if (_cc) {
        _cc->SetDistance(value, TransitionTo(*_cc, "Distance", value, preset.Template().get()));
    }
}

void Setter::SetTarget(Vector3 value, const Preset& preset) {
    if (_cc) {
        _cc->SetTarget(value, TransitionTo(*_cc, "Target", value, preset.Template().get()));
    }
}

void Setter::SetPosition(Vector3 value, const Preset& preset) {
    if (_cc) {
        _cc->SetPosition(value, TransitionTo(*_cc, "Position", value, preset.Template().get()));
    }
}

void Setter::SetFieldOfView(float value, const Preset& preset) {
    if (_cc) {
        _cc->AddValueInterpolation(
            TransitionTo(*_cc, "FieldOfView", value, preset.Template().get()), true);
    }
}

void Setter::SetAzimutOffset(float value) {
    // The sum is not wrapped here: at 350 an offset of 20 asks for 370.
    if (_cc) {
        SetAzimut(_cc->Azimut() + value);
    }
}

void Setter::SetElevationOffset(float value) {
    if (_cc) {
        SetElevation(_cc->Elevation() + value);
    }
}

void Setter::SetDistanceOffset(float value) {
    if (_cc) {
        SetDistance(_cc->Distance() + value);
    }
}

void Setter::SetTargetOffset(Vector3 value) {
    if (_cc) {
        SetTarget(_cc->Target() + value);
    }
}

void Setter::SetPositionOffset(Vector3 value) {
    if (_cc) {
        SetPosition(_cc->Position() + value);
    }
}

void Setter::SetFieldOfViewOffset(float value) {
    if (_cc) {
        SetFieldOfView(_cc->FieldOfView() + value);
    }
}

void Setter::DoAzimut360(int direction, float duration, const Preset& preset) {
    using platform::kFullTurn;
    if (!_cc) {
        return;
    }
    // The duration is set on a copy, so the caller's preset, often the active one, keeps its own.
    // A smooth damp takes its timing from the smooth time and ignores this duration.
    Preset timed = preset;
    timed.SetDuration(duration);
    std::shared_ptr<NullInterpolation> pattern = timed.Template();
    // The spring therefore runs on the progress of the turn, and the speed limit changes from
    // angle to turns per second. If kFullTurn is 360, a limit of 100 becomes about 0.28.
    if (preset.Mode() == ETransitionMode::SmoothDamp) {
        // The controller wraps its azimut, so a spring on the angle itself would never arrive.
        pattern = std::make_shared<NullInterpolation>(
            InterpolationParts{std::make_unique<InterpolationProgressorSmoothDamp>(
                preset.SmoothTime(), preset.MaxSpeed() / kFullTurn)});
    }
    const float start = _cc->Azimut();
    // The end lies a whole turn from the start and must stay unwrapped: with a turn of 360, a
    // start of 30 ends at 390 or -330. Wrapped, both ends would be 30 and nothing would move. The
    // plain value type is passed here in place of the one that TransitionTo looks up by property
    // name.
    CameraInterpolationHelper::AddPropertyInterpolation(
        _cc, pattern.get(), _cc, "Azimut", start, start + (direction < 0 ? -kFullTurn : kFullTurn),
        InterpolationValueType::Default);
}

const Setter::Preset& Setter::PresetActive() const {
    // The index is checked at each use because the list may have become shorter since it was
    // stored: index 2 in a list of two falls back to the default.
    return _presetActive && *_presetActive < _presets.size() ? _presets[*_presetActive]
                                                             : _presetDefault;
}

void Setter::Preset::Describe(platform::TypeBuilder<Preset>& type) {
    type.Base<TransitionSettings>().Field("_mode", &Preset::_mode);
}

// The overloaded setters are registered in their one-argument form, so a wired call runs with the
// active preset. A new setter with two forms needs the same Overload to be unambiguous.
void Setter::Describe(platform::TypeBuilder<Setter>& type) {
    type.Field("_cc", &Setter::_cc)
        .Field("_presets", &Setter::_presets)
        .Property("CameraController", &Setter::CameraController, &Setter::SetCameraController)
        .Handler("SetPresetActive", &Setter::SetPresetActive)
        .Handler("SetAzimut", Overload<float>(&Setter::SetAzimut))
        .Handler("SetElevation", Overload<float>(&Setter::SetElevation))
        .Handler("SetDistance", Overload<float>(&Setter::SetDistance))
        .Handler("SetTarget", Overload<Vector3>(&Setter::SetTarget))
        .Handler("SetPosition", Overload<Vector3>(&Setter::SetPosition))
        .Handler("SetFieldOfView", Overload<float>(&Setter::SetFieldOfView))
        .Handler("SetAzimutOffset", &Setter::SetAzimutOffset)
        .Handler("SetElevationOffset", &Setter::SetElevationOffset)
        .Handler("SetDistanceOffset", &Setter::SetDistanceOffset)
        .Handler("SetTargetOffset", &Setter::SetTargetOffset)
        .Handler("SetPositionOffset", &Setter::SetPositionOffset)
        .Handler("SetFieldOfViewOffset", &Setter::SetFieldOfViewOffset)
        .Handler("Do360Direction", &Setter::Do360Direction)
        .Handler("Do360Positive", &Setter::Do360Positive)
        .Handler("Do360Negative", &Setter::Do360Negative);
}

}
