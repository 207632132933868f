#pragma once

#include "input_camera/staging/SetCameraOrbitPresetTransitioned.h"
#include "platform/timeline/CameraTrack.h"
#include "platform/timeline/TimelineDirector.h"

namespace orvanta {

/// Hands the orbit camera to a timeline's camera track, and takes it back where the timeline left
/// it. The camera's object needs a CameraBrain.
class TimelineCameraOrbit final : public platform::Component {
public:
    orvanta::CameraOrbit* CameraOrbit();
    void SetCameraOrbit(orvanta::CameraOrbit* camera) { _co = camera; }

    void BindCameraOrbit();
    void SetBinding(platform::CameraBrain* brain);
    /// The camera is left without a preset, and so without limits.
    void ReleaseCameraOrbit();

    static void Describe(platform::TypeBuilder<TimelineCameraOrbit>& type);

private:
    platform::CameraBrain* Brain();

    Ref<orvanta::CameraOrbit> _co;
    SetCameraOrbitPresetTransitioned::ECameraOrbitFind _findMode{};
    Ref<CameraOrbitPreset> _presetInitial;
    Ref<platform::TimelineDirector> _director;
    /// The place of the camera track among the timeline's tracks.
    int _bindingIndex = 0;
    Event<> _cameraReleased;
    /// Held from the first binding to the release.
    std::optional<CameraOrbitUpdateMode> _updateModeBak;
};

/// Skips a timeline to its end at any key, button or touch, and then removes itself.
class TimelineFastForwardHelper final : public platform::Component {
public:
    void Update() override;

    static void Describe(platform::TypeBuilder<TimelineFastForwardHelper>& type);

private:
    Ref<platform::TimelineDirector> director;
};

}
