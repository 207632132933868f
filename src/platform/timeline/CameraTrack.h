#pragma once

#include "platform/timeline/Timeline.h"

namespace orvanta::platform {

struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;
};

/// A place for the camera to be. It draws nothing itself, and may be animated.
class VirtualCamera final : public Component {
public:
    CameraPose Pose() const;

    static void Describe(TypeBuilder<VirtualCamera>& type);

private:
    float _fieldOfView = CameraPose().fieldOfView;
    /// Takes the place of the object's own rotation.
    Ref<Transform> _lookAt;
};

/// Lets a camera track move the camera on its object, for as long as it is enabled.
class CameraBrain final : public Component {
public:
    CameraPose Pose() const;
    void SetPose(const CameraPose& pose);
};

/// A clip that shows a virtual camera.
class CameraShot final : public ClipAsset {
public:
    VirtualCamera* Camera() const { return _camera; }
    float BlendSeconds() const { return _blendSeconds; }

    static void Describe(TypeBuilder<CameraShot>& type);

private:
    Ref<VirtualCamera> _camera;
    /// How long it takes to ease over from the shot before, or from where the camera stood.
    float _blendSeconds = 0.0f;
};

/// Bound to a camera brain. Before and between its shots it leaves the camera alone; the last
/// holds.
class CameraTrack final : public TimelineTrackOf<CameraShot> {
public:
    void Build() override { _startPose.reset(); }
    void Evaluate(double time, Object* binding) override;

private:
    std::optional<CameraPose> _startPose;
};

}
