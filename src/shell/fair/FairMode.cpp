/*
 * Ties the idle timer to the demo. Switching the mode on registers a callback for the idle time;
 * when it comes, HandleIdleTimeUp goes to the overview if need be and marks the demo as playing,
 * and an idle reset clears that mark. The demo itself is not run here: listeners learn of it
 * through AnimationPlayingChanged. SetAnimationPlaying is the one gate, so a request passes only
 * while the mode is active and _canTrigger is set.
 */
#include "shell/fair/FairMode.h"

#include "input_camera/input/InputIdle.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"
#include "shell/navigation/SceneData.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"

#include <utility>

namespace orvanta {

namespace {

bool ChapterAllowsDemo() {
    return !SceneStackInterface::IsUpdateScene() && !SceneStackInterface::IsStartScene();
}

}

void FairMode::SetFairModeActive(bool value) {
    // _active is empty at first, so the first call takes effect and raises the events even for
    // false.
    if (_active == value) {
        return;
    }
    if (auto* stack = SceneStack::Instance()) {
        stack->SceneLoaded().AddOnce(this, &FairMode::UpdateCanTrigger);
    }
    // Has to be written before the calls below, which all read it through FairModeActive.
    _active = value;
    UpdateCanTrigger();
    if (value) {
        RegisterIdle();
    } else {
        SetAnimationPlaying(false);
        UnregisterIdle();
    }
    _fairModeChanged.Raise(value);
    (value ? _fairModeActivated : _fairModeDeactivatated).Raise();
}

void FairMode::SetIdleTime(float value) {
    if (value == _idleTime) {
        return;
    }
    // The callback is unregistered with the time it was registered with, so this must come before
    // _idleTime changes.
    UnregisterIdle();
    _idleTime = value;
    if (FairModeActive()) {
        RegisterIdle();
    }
    _idleTimeChanged.Raise(value);
}

void FairMode::SetAnimationPlaying(bool value) {
    // A refused request counts as false and so ends a demo that is playing. The first call raises
    // the event even for false; after that only a change does.
    const bool playing = value && FairModeActive() && _canTrigger;
    if (std::exchange(_animationPlaying, playing) != playing) {
        _animationPlayingChanged.Raise(playing);
    }
}

void FairMode::Removed() {
    if (auto* stack = SceneStack::InstanceQuery()) {
        stack->SceneLoaded().RemoveAll(this);
    }
    UnregisterIdle();
}

void FairMode::RegisterIdle() {
    if (auto* idle = InputIdle::Instance()) {
        idle->RegisterCallback(_idleTime, {this, &FairMode::HandleIdleTimeUp}, false);
        idle->OnIdleReset().AddOnce(this, &FairMode::HandleIdleReset);
    }
}

void FairMode::UnregisterIdle() {
    if (auto* idle = InputIdle::InstanceQuery()) {
        idle->UnregisterCallback(_idleTime, {this, &FairMode::HandleIdleTimeUp});
        idle->OnIdleReset().RemoveAll(this);
    }
}

void FairMode::HandleIdleTimeUp() {
    const SceneData* entry = SceneStackInterface::GetCurrentSceneData();
    Log::Info("[FairMode.HandleIdleTimeUp] _canTrigger: {} scene: {}",
              platform::Strings::FromBool(_canTrigger), entry ? entry->ClassName() : "");
    // _canTrigger dates from the last scene load or switching, or from SetCanTrigger, so the
    // current scene is checked again.
    if (!_canTrigger || !ChapterAllowsDemo()) {
        return;
    }
    if (!SceneStackInterface::IsOverviewScene()) {
        SceneStackInterface::LoadOverviewSceneStatic();
    }
    SetAnimationPlaying(true);
}

void FairMode::UpdateCanTrigger() {
    // Overwrites whatever SetCanTrigger wrote. SetUpdateRunning does not call this, so its value
    // counts from the next scene load or switching.
    _canTrigger = FairModeActive() && !_updateRunning && ChapterAllowsDemo();
}

void FairMode::Describe(platform::TypeBuilder<FairMode>& type) {
    type.Field("_idleTime", &FairMode::_idleTime)
        .Field("FairModeChanged", &FairMode::_fairModeChanged)
        .Field("FairModeActivated", &FairMode::_fairModeActivated)
        .Field("FairModeDeactivatated", &FairMode::_fairModeDeactivatated)
        .Field("AnimationPlayingChanged", &FairMode::_animationPlayingChanged)
        .Field("IdleTimeChanged", &FairMode::_idleTimeChanged)
        .Property("FairModeActive", &FairMode::FairModeActive, &FairMode::SetFairModeActive)
        .Property("IdleTime", &FairMode::IdleTime, &FairMode::SetIdleTime)
        .Property("AnimationPlaying", &FairMode::AnimationPlaying, &FairMode::SetAnimationPlaying)
        .Property("CanTrigger", &FairMode::CanTrigger, &FairMode::SetCanTrigger);
}

}
