#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvanta {

/// The trade-fair mode: while it is on, a spell without input returns to the overview and starts
/// the demo, and the next input ends it. It belongs with the idle timer on an object that outlasts
/// scene loads.
class FairMode final : public platform::Component {
public:
    bool FairModeActive() const { return _active.value_or(false); }
    void SetFairModeActive(bool value);
    /// In seconds.
    float IdleTime() const { return _idleTime; }
    void SetIdleTime(float value);
    bool AnimationPlaying() const { return FairModeActive() && _animationPlaying.value_or(false); }
    /// The demo starts only while the mode is on and can trigger.
    void SetAnimationPlaying(bool value);

    /// Worked out anew at each scene load and each switching.
    bool CanTrigger() const { return _canTrigger; }
    void SetCanTrigger(bool value) { _canTrigger = value; }
    /// While an update runs, neither of those lets the mode trigger.
    bool UpdateRunning() const { return _updateRunning; }
    void SetUpdateRunning(bool value) { _updateRunning = value; }

    BoolArgumentEvent& FairModeChanged() { return _fairModeChanged; }
    Event<>& FairModeActivated() { return _fairModeActivated; }
    Event<>& FairModeDeactivatated() { return _fairModeDeactivatated; }
    BoolArgumentEvent& AnimationPlayingChanged() { return _animationPlayingChanged; }
    FloatArgumentEvent& IdleTimeChanged() { return _idleTimeChanged; }

    void Removed() override;

    static void Describe(platform::TypeBuilder<FairMode>& type);

private:
    void RegisterIdle();
    void UnregisterIdle();
    void HandleIdleTimeUp();
    void HandleIdleReset() { SetAnimationPlaying(false); }
    void UpdateCanTrigger();

    float _idleTime = platform::kLargestFloat;
    std::optional<bool> _active;
    std::optional<bool> _animationPlaying;
    bool _canTrigger = false;
    bool _updateRunning = false;
    BoolArgumentEvent _fairModeChanged;
    Event<> _fairModeActivated;
    Event<> _fairModeDeactivatated;
    BoolArgumentEvent _animationPlayingChanged;
    FloatArgumentEvent _idleTimeChanged;
};

}
