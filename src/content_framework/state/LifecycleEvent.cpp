/*
 * Raises a moment's event at once and then works through its delayed entries. Evaluate serves
 * every moment: entries with no frames to wait are raised within the call, and the others each get
 * a routine of their own. Those routines run independently, so a second call for the same moment
 * adds to the waiting ones and does not replace them.
 */
#include "content_framework/state/LifecycleEvent.h"

#include "content_framework/WaitFrames.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void LifecycleEvent::Evaluate(const Event<>& event, const DelayedEvents& delayed) {
    event.Raise();
    // Leaving here keeps a plain event from switching the object on. The list is looked at after
    // the raise, so entries that a listener has just added count too.
    if (delayed.empty()) {
        return;
    }
    Owner().SetActive(true);
    // An entry's listeners may rewrite the list, so a copy is gone through.
    for (const LifecycleEventDelayed& entry : DelayedEvents(delayed)) {
        // A delay of zero frames or less needs no routine and is raised before the next entry is
        // looked at. With delays of 0 and 2 frames, the first comes within this call and the
        // second from its routine.
        if (entry.DelayType() == LifecycleEventDelayed::EDelayType::Frames &&
            entry.DelayFrames() <= 0) {
            if (ParentActive(Owner())) {
                entry.OnEvent().Raise();
            }
        } else if (Owner().IsActiveInHierarchy()) {
            StartRoutine(RaiseLater(entry));
        }
    }
}

// The entry is taken by value because the routine outlives the copied list it came from. Later
// edits to the component's list therefore do not alter the delay of a waiting entry.
Routine LifecycleEvent::RaiseLater(LifecycleEventDelayed entry) {
    switch (entry.DelayType()) {
        case LifecycleEventDelayed::EDelayType::Frames:
            co_await WaitFrames(entry.DelayFrames());
            entry.OnEvent().Raise();
            break;
        case LifecycleEventDelayed::EDelayType::Seconds:
            co_await Seconds(entry.DelaySeconds());
            entry.OnEvent().Raise();
            break;
    }
}

void LifecycleEvent::LifecycleEventDelayed::Describe(
    platform::TypeBuilder<LifecycleEventDelayed>& type) {
    type.Field("_delayType", &LifecycleEventDelayed::_delayType)
        .Field("_iDelayFrames", &LifecycleEventDelayed::_iDelayFrames)
        .Field("_fDelaySeconds", &LifecycleEventDelayed::_fDelaySeconds)
        .Field("_onEvent", &LifecycleEventDelayed::_onEvent);
}

void LifecycleEvent::Describe(platform::TypeBuilder<LifecycleEvent>& type) {
    type.Field("_onFirstUpdate", &LifecycleEvent::_onFirstUpdate)
        .Field("_onFirstUpdateDelayed", &LifecycleEvent::_onFirstUpdateDelayed)
        .Field("_onActivate", &LifecycleEvent::_onActivate)
        .Field("_onActivateDelayed", &LifecycleEvent::_onActivateDelayed)
        .Field("_onDeactivate", &LifecycleEvent::_onDeactivate)
        .Field("_onDeactivateDelayed", &LifecycleEvent::_onDeactivateDelayed)
        .Field("_onRemove", &LifecycleEvent::_onRemove)
        .Field("_onRemoveDelayed", &LifecycleEvent::_onRemoveDelayed)
        .Field("_onCustom", &LifecycleEvent::_onCustom)
        .Field("_onCustomDelayed", &LifecycleEvent::_onCustomDelayed)
        .Handler("OnCustom", &LifecycleEvent::OnCustom);
}

}
