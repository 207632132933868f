/*
 * Plays the demo in two stages. SetPlayAnimation or Activated starts PositionCamera, which moves
 * the camera to its start preset and listens for the end of that move; HandleTransitionFinished
 * then starts Loop, which takes the hand from stop to stop. Both stages run under _routineQueue,
 * so Halt can end whichever is active. _playAnimation remembers what was asked for while the
 * object is switched off.
 */
#include "shell/fair/AnimationFairMode.h"

#include "content_framework/Elements.h"
#include "core/components/RoutineHelper.h"
#include "core/log/DebugHelper.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "input_camera/orbit/CameraOrbitPreset.h"
#include "input_camera/staging/SetCameraOrbitPresetTransitioned.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "shell/chapter/SetOrbitPresetByScreenRatio.h"

#include <utility>

namespace orvanta {

namespace {

// The pause comes before and after each click. With two tilts of 0.3 seconds and a press of 0.5, a
// stop takes about 4.1 seconds besides the hand's move.
constexpr float kPauseSeconds = 1.5f;
constexpr float kTiltDegrees = 20;
constexpr float kTiltSeconds = 0.3f;
constexpr float kPressSeconds = 0.5f;

/// Gives a scene that has just been loaded the time to set up its camera and canvases.
Routine Settle() {
    co_await EndOfFrame();
    co_await EndOfFrame();
}

}

void AnimationFairMode::SetPlayAnimation(bool play) {
    // Before the first call _playAnimation is empty and equals neither value, so even a first
    // false gets through to Halt and hides the hand.
    if (std::exchange(_playAnimation, play) == play) {
        return;
    }
    Halt();
    // On an inactive object the request is only remembered; Activated starts the demo later.
    if (play && Owner().IsActiveInHierarchy()) {
        _routineQueue = StartRoutine(PositionCamera());
    }
}

// Switched off, the demo ends with its routines, and a demo still asked for starts again when the
// object is switched on.
void AnimationFairMode::Activated() {
    if (_playAnimation == true) {
        _routineQueue = StartRoutine(PositionCamera());
    }
}

void AnimationFairMode::Deactivated() {
    Halt();
}

void AnimationFairMode::Halt() {
    _routineQueue.Stop();
    StopListening();
    Elements::SetActive(_handParent, false);
}

Routine AnimationFairMode::PositionCamera() {
    co_await Settle();
    _orbit = _camera ? _camera->Owner().GetComponent<CameraOrbit>() : nullptr;
    if (!DebugHelper::Assert(_orbit && _handParent,
                             "[AnimationFairMode.PlayAnimation] Orbit camera or hand not set",
                             this)) {
        co_return;
    }
    if (_setOrbitPresetByScreenRatio) {
        _setOrbitPresetByScreenRatio->Set(false);
    } else if (_cameraTransition) {
        _cameraTransition->SetCameraOrbit(_orbit);
        _cameraTransition->SetCameraOrbitPreset(_cameraPreset);
    }
    // Added after the move has been requested, so that events raised while it is being set up,
    // such as the cancelling of an earlier transition, are not taken for its own.
    _orbit->_onTransitionFinished.Add(this, &AnimationFairMode::HandleTransitionFinished);
    // After a cancelled start move nothing is left to start Loop, so the hand stays hidden until
    // the demo is started anew.
    _orbit->_onTransitionCancelled.Add(this, &AnimationFairMode::StopListening);
}

void AnimationFairMode::HandleTransitionFinished() {
    // The stops move the same camera. If this still listened, the end of each such move would
    // start another Loop.
    StopListening();
    RoutineHelper::StartRoutine(_routineQueue, this, Loop());
}

void AnimationFairMode::StopListening() {
    if (_orbit) {
        _orbit->_onTransitionFinished.RemoveAll(this);
        _orbit->_onTransitionCancelled.RemoveAll(this);
    }
}

Routine AnimationFairMode::Loop() {
    // The demo goes round the stops it had when it began, whatever is written to the list later.
    const std::vector<FairItem> positions = _positions;
    // With an empty list the modulo below would divide by zero.
    if (!_camera || positions.empty()) {
        co_return;
    }
    Elements::SetActive(_handParent, true);
    // Halt may have ended an earlier run in the middle of a click, with the pressed hand still
    // chosen.
    ShowPressing(false);
    co_await Settle();
    for (std::size_t stop = 0;; stop = (stop + 1) % positions.size()) {
        const FairItem& item = positions[stop];
        if (item._orbitPresetSet) {
            // Not waited for: the camera moves while the hand is on its way.
            item._orbitPresetSet->Set(true);
        }
        co_await MoveHand(item._transformHand);
        co_await Seconds(kPauseSeconds);
        co_await Click();
        co_await Seconds(kPauseSeconds);
    }
}

Routine AnimationFairMode::MoveHand(Ref<platform::Transform> target) {
    const Vector2 start = _handParent->Position();
    float share = 0;
    // Without a target the hand stays where it is for one frame. Otherwise the loop runs until the
    // curve gives 1 or more.
    for (float elapsed = 0; target && share < 1;) {
        elapsed += platform::Time::Delta();
        share = _curve.Evaluate(elapsed);
        // The camera may be moving too.
        const Vector2 end = _camera->WorldToScreenPoint(target->Position());
        // Measured from the fixed start, not from the last position: from x 100 to 500, a share of
        // 0.25 gives 200. If the end has shifted to 540 when the share is 0.5, the hand is at 320.
        _handParent->SetPosition(Vector3(platform::Lerp(start, end, share), 0));
        co_await NextFrame();
    }
    // Puts the hand exactly on the target as the camera sees it now, since a frame has passed
    // since the last step.
    if (target) {
        _handParent->SetPosition(_camera->WorldToScreenPoint(target->Position()));
    }
    co_await NextFrame();
}

Routine AnimationFairMode::Click() {
    co_await TiltHand(0, kTiltDegrees);
    ShowPressing(true);
    co_await Seconds(kPressSeconds);
    ShowPressing(false);
    co_await NextFrame();
    co_await TiltHand(kTiltDegrees, 0);
}

Routine AnimationFairMode::TiltHand(float from, float to) {
    // Only x is changed; y and z keep the values they had when the tilt began.
    Vector3 angles = _handParent->LocalEulerAngles();
    for (float elapsed = 0; elapsed < kTiltSeconds;) {
        elapsed += platform::Time::Delta();
        angles.x = platform::Lerp(from, to, elapsed / kTiltSeconds);
        _handParent->SetLocalEulerAngles(angles);
        co_await NextFrame();
    }
}

void AnimationFairMode::ShowPressing(bool pressing) {
    Elements::SetActive(_handNormal, !pressing);
    Elements::SetActive(_handClick, pressing);
}

void FairItem::Describe(platform::TypeBuilder<FairItem>& type) {
    type.Field("_transformHand", &FairItem::_transformHand)
        .Field("_orbitPresetSet", &FairItem::_orbitPresetSet);
}

void AnimationFairMode::Describe(platform::TypeBuilder<AnimationFairMode>& type) {
    type.Field("_positions", &AnimationFairMode::_positions)
        .Field("_handParent", &AnimationFairMode::_handParent)
        .Field("_handNormal", &AnimationFairMode::_handNormal)
        .Field("_handClick", &AnimationFairMode::_handClick)
        .Field("_curve", &AnimationFairMode::_curve)
        .Field("_camera", &AnimationFairMode::_camera)
        .Field("_cameraTransition", &AnimationFairMode::_cameraTransition)
        .Field("_cameraPreset", &AnimationFairMode::_cameraPreset)
        .Field("_setOrbitPresetByScreenRatio", &AnimationFairMode::_setOrbitPresetByScreenRatio)
        .Handler("PlayAnimation", &AnimationFairMode::SetPlayAnimation);
}

}
