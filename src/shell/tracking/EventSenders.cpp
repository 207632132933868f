/*
 * Picks out of the announced model changes those that go out as events, and passes the collected
 * parameters to TrackingManager::SendEvent.
 */
#include "shell/tracking/EventSenders.h"

#include "platform/base/Log.h"
#include "shell/tracking/TrackingManager.h"
#include "shell/tracking/TrackingParameters.h"

namespace orvanta {

void PageViewEventSender::HandlePropertyChanged(platform::Object*, const std::string& name) {
    // Title, location and page are also announced singly; waiting for the summary announcement
    // gives one event for all three.
    if (name == CustomEventNames::PageChanged) {
        TrackingManager::SendEvent(Model()->HitType(), Data()->GetEventData(), false);
    }
}

void FairModeChangeEventSender::HandlePropertyChanged(platform::Object*, const std::string& name) {
    // Going back to normal mode changes the same property but sends nothing.
    if (name == TrackingParameters::UserMode &&
        Model()->UserMode() == TrackingParameters::UserMode_Fair) {
        TrackingManager::SendEvent("fair_mode_activated", Data()->GetEventData(), false);
    }
}

void ButtonClickEventSender::HandlePropertyChanged(platform::Object*, const std::string& name) {
    if (name == TrackingParameters::Label) {
        Log::Info("SendButtonClickEvent {} {}", Model()->HitType(), Data()->ToString());
        TrackingManager::SendEvent(Model()->HitType(), Data()->GetEventData(), false);
    }
}

}
