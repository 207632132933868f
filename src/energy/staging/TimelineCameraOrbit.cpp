/*
 * Hands an orbit camera over to a timeline and takes it back, and lets input skip to the
 * timeline's end. BindCameraOrbit stops the orbit's own updates, places the camera at the initial
 * preset and binds its brain to a director track. ReleaseCameraOrbit undoes this and rebuilds the
 * orbit around the place where the timeline left the camera. Both start with Brain, which also
 * fills in _co, so a brain that is found means that _co can be used.
 */
#include "energy/staging/TimelineCameraOrbit.h"

#include "core/components/ComponentHelper.h"
#include "input_camera/input/InputHelper.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

CameraOrbit* TimelineCameraOrbit::CameraOrbit() {
    // A search that finds nothing is repeated at the next call, because _co stays empty.
    if (!_co) {
        _co = SetCameraOrbitPresetTransitioned::FindCameraOrbit(_findMode);
    }
    return _co;
}

void TimelineCameraOrbit::BindCameraOrbit() {
    platform::CameraBrain* brain = Brain();
    if (!brain) {
        return;
    }
    // A mode saved earlier is kept. A second bind without a release would otherwise save None, set
    // below, and the release would restore that.
    _updateModeBak = _updateModeBak.value_or(_co->FrameUpdateMode());
    _co->SetOrbitPreset(_presetInitial);
    _co->CancelTransition(true);
    _co->SetFrameUpdateMode(CameraOrbitUpdateMode::None);
    // The camera no longer places itself, and the first shot blends from where it stands.
    _co->GetTransform().SetEulerAngles({_co->ViewAngles(), 0.0f});
    _co->GetTransform().SetPosition(_co->Position());
    brain->SetEnabled(true);
    SetBinding(brain);
}

void TimelineCameraOrbit::SetBinding(platform::CameraBrain* brain) {
    if (!_director || !_director->Timeline()) {
        return;
    }
    const auto& tracks = _director->Timeline()->Tracks();
    // An index outside the list, or an empty track, leaves the director's bindings unchanged.
    if (_bindingIndex >= 0 && _bindingIndex < std::ssize(tracks) && tracks[_bindingIndex]) {
        _director->SetBinding(*tracks[_bindingIndex], brain);
    }
}

void TimelineCameraOrbit::ReleaseCameraOrbit() {
    platform::CameraBrain* brain = Brain();
    if (!brain) {
        return;
    }
    brain->SetEnabled(false);
    // Emptying the saved mode lets the next bind save a fresh one. A release without a bind falls
    // back to the present mode and so changes nothing.
    _co->SetFrameUpdateMode(
        std::exchange(_updateModeBak, std::nullopt).value_or(_co->FrameUpdateMode()));
    // Read before the orbit is altered and set again last, so the camera stays where the shot
    // ended. From the origin, looking along z with a distance of 5, the target becomes (0, 0, 5).
    const Vector3 position = _co->GetTransform().Position();
    _co->SetOrbitPreset(nullptr);
    _co->SetTarget(position + _co->GetTransform().Forward() * _co->Distance());
    _co->SetPosition(position);
    // Raised last, so that listeners find the orbit already restored.
    _cameraReleased.Raise();
}

platform::CameraBrain* TimelineCameraOrbit::Brain() {
    return CameraOrbit() ? _co->Owner().GetComponent<platform::CameraBrain>() : nullptr;
}

void TimelineFastForwardHelper::Update() {
    // Keys typed into a field are no request to skip; the mouse still is.
    const bool held = InputHelper::IsTyping()
                          ? InputHelper::AnyMouseButton(platform::kMouseButtonCount)
                          : platform::Input::AnyKeyHeld();
    if (director && (held || platform::Input::TouchCount() > 0)) {
        director->SetTime(director->Duration());
        // The helper removes itself after the jump, so one skip is all it performs. Without a
        // director it stays and does nothing.
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
    }
}

void TimelineCameraOrbit::Describe(platform::TypeBuilder<TimelineCameraOrbit>& type) {
    type.Field("_co", &TimelineCameraOrbit::_co)
        .Field("_findMode", &TimelineCameraOrbit::_findMode)
        .Field("_presetInitial", &TimelineCameraOrbit::_presetInitial)
        .Field("_director", &TimelineCameraOrbit::_director)
        .Field("_bindingIndex", &TimelineCameraOrbit::_bindingIndex)
        .Field("_cameraReleased", &TimelineCameraOrbit::_cameraReleased)
        .Property("CameraOrbit", &TimelineCameraOrbit::CameraOrbit,
                  &TimelineCameraOrbit::SetCameraOrbit)
        .Handler("BindCameraOrbit", &TimelineCameraOrbit::BindCameraOrbit)
        .Handler("ReleaseCameraOrbit", &TimelineCameraOrbit::ReleaseCameraOrbit);
}

void TimelineFastForwardHelper::Describe(platform::TypeBuilder<TimelineFastForwardHelper>& type) {
    type.Field("director", &TimelineFastForwardHelper::director);
}

}
