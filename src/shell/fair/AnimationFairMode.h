#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace orvanta {

namespace platform {
class Camera;
}

class CameraOrbit;
class CameraOrbitPreset;
class SetCameraOrbitPresetTransitioned;
class SetOrbitPresetByScreenRatio;

/// One stop of the demo: what the hand points at, and how the camera moves for it, if at all.
struct FairItem {
    Ref<platform::Transform> _transformHand;
    Ref<SetOrbitPresetByScreenRatio> _orbitPresetSet;

    static void Describe(platform::TypeBuilder<FairItem>& type);
};

/// The trade-fair demo: the camera moves to its start preset, and then a hand goes from stop to
/// stop for ever, showing a click at each. The start preset needs a transition, since the hand
/// waits for its end.
class AnimationFairMode final : public platform::Component {
public:
    void SetPlayAnimation(bool play);

    void Activated() override;
    void Deactivated() override;
    void Removed() override { StopListening(); }

    static void Describe(platform::TypeBuilder<AnimationFairMode>& type);

private:
    Routine PositionCamera();
    void HandleTransitionFinished();
    void StopListening();
    /// Stops the routines, stops listening to the camera and hides the hand.
    void Halt();
    Routine Loop();
    Routine MoveHand(Ref<platform::Transform> target);
    Routine Click();
    Routine TiltHand(float from, float to);
    void ShowPressing(bool pressing);

    std::vector<FairItem> _positions;
    /// Its position is in pixels.
    Ref<platform::Transform> _handParent;
    Ref<platform::SceneObject> _handNormal;
    Ref<platform::SceneObject> _handClick;
    /// Seconds into a move, to the share of the way; it has to reach 1.
    platform::Curve _curve;
    Ref<platform::Camera> _camera;
    Ref<SetCameraOrbitPresetTransitioned> _cameraTransition;
    Ref<CameraOrbitPreset> _cameraPreset;
    Ref<SetOrbitPresetByScreenRatio> _setOrbitPresetByScreenRatio;
    Ref<CameraOrbit> _orbit;
    RoutineHandle _routineQueue;
    std::optional<bool> _playAnimation;
};

}
