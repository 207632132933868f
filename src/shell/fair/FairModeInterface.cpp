/*
 * Relays a FairMode's three change events through this component's own events and passes its idle
 * time in both directions. FirstUpdate looks the mode up, subscribes, and then raises two current
 * states, so listeners need not wait for the next change. Removed ends the same three
 * subscriptions. When no mode is found, the component removes itself.
 */
#include "shell/fair/FairModeInterface.h"

#include "content_framework/ForwardEvent.h"
#include "core/components/ComponentHelper.h"
#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "shell/FindOnce.h"
#include "shell/fair/FairMode.h"

namespace orvanta {

float FairModeInterface::IdleTime() {
    const FairMode* mode = FindOnce(_fairMode);
    // Without a mode the answer is the largest float, a time that no idle count reaches.
    return mode ? mode->IdleTime() : platform::kLargestFloat;
}

void FairModeInterface::SetIdleTime(float seconds) {
    if (FairMode* mode = FindOnce(_fairMode)) {
        mode->SetIdleTime(seconds);
    }
}

void FairModeInterface::FirstUpdate() {
    FairMode* mode = FindOnce(_fairMode);
    if (!mode) {
        Log::Warning("[FairModeState.Start] Fair mode state not found");
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
        return;
    }
    ForwardEvent(mode->FairModeChanged(), this, _fairModeActiveChanged);
    ForwardEvent(mode->AnimationPlayingChanged(), this, _animationPlayingChanged);
    ForwardEvent(mode->IdleTimeChanged(), this, _idleTimeChanged);
    // The idle time is not announced here; the IdleTime property gives it on request.
    _fairModeActiveChanged.Raise(mode->FairModeActive());
    _animationPlayingChanged.Raise(mode->AnimationPlaying());
}

void FairModeInterface::Removed() {
    if (_fairMode) {
        // Every event forwarded in FirstUpdate has to be named here too, or its subscription would
        // outlast the component.
        platform::StopListening(this, _fairMode->FairModeChanged(),
                                _fairMode->AnimationPlayingChanged(), _fairMode->IdleTimeChanged());
    }
}

void FairModeInterface::Describe(platform::TypeBuilder<FairModeInterface>& type) {
    type.Field("FairModeActiveChanged", &FairModeInterface::_fairModeActiveChanged)
        .Field("AnimationPlayingChanged", &FairModeInterface::_animationPlayingChanged)
        .Field("IdleTimeChanged", &FairModeInterface::_idleTimeChanged)
        .Property("IdleTime", &FairModeInterface::IdleTime, &FairModeInterface::SetIdleTime);
}

}
