/*
 * Raises a single event at a chosen lifecycle moment or on a direct call, with an optional delay.
 * Each hook goes through InvokeAt, which lets the chosen moment pass on to Invoke. At most one
 * delayed invocation is tracked, by _pending and _routine together; a new delayed one first
 * cancels it and tells so through its own event.
 */
#include "content_framework/state/LifecycleEventLite.h"

#include "content_framework/WaitFrames.h"
#include "core/components/RoutineHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <utility>

namespace orvanta {

void LifecycleEventLite::Invoke() {
    switch (_invocationType) {
        case InvocationType::Instant:
            // A delayed invocation that still waits is left alone here; the delayed kinds cancel
            // it.
            _eventInvoked.Raise();
            break;
        case InvocationType::DelayByFrames:
            // With a delay of 3 frames, a call in frame 10 and another in frame 12 give one
            // cancellation, and the event follows 3 frames after the second call.
            CancelDelayedInvoke();
            // Switched on before the checks below, as a routine is started only on an object
            // active in the hierarchy.
            Owner().SetActive(true);
            if (_delayFrames <= 0 && ParentActive(Owner())) {
                _eventInvoked.Raise();
            } else if (Owner().IsActiveInHierarchy()) {
                _routine = StartRoutine(RaiseLater());
                // An empty handle means that nothing waits, so a later cancel stays silent.
                _pending = static_cast<bool>(_routine);
            }
            break;
        case InvocationType::DelayBySeconds:
        case InvocationType::DelayBySecondsUnscaled:
            CancelDelayedInvoke();
            _routine = RoutineHelper::StartRoutine(this, RaiseLater(), true);
            _pending = static_cast<bool>(_routine);
            break;
    }
}

void LifecycleEventLite::CancelDelayedInvoke() {
    // The flag is cleared before the event, so a listener that cancels again finds nothing pending
    // and one that invokes again starts afresh. Without a pending invocation this does nothing.
    if (std::exchange(_pending, false)) {
        _routine.Stop();
        _invokeDelayedCancelled.Raise();
    }
}

// The switching off ends a pending invocation, which is told as a cancelled one.
void LifecycleEventLite::Deactivated() {
    // A component switched off by itself on an active object keeps its pending invocation. The
    // cancelling comes before InvokeAt, so that a delayed invocation started by this very
    // deactivation is not ended by it.
    if (!Owner().IsActiveInHierarchy()) {
        CancelDelayedInvoke();
    }
    InvokeAt(LifecycleCall::OnDeactivate);
}

void LifecycleEventLite::InvokeAt(LifecycleCall moment) {
    if (moment == _method) {
        Invoke();
    }
}

Routine LifecycleEventLite::RaiseLater() {
    if (_invocationType == InvocationType::DelayByFrames) {
        co_await WaitFrames(_delayFrames);
    } else if (_invocationType == InvocationType::DelayBySeconds) {
        co_await Seconds(_delaySeconds);
    } else {
        co_await RealSeconds(_delaySeconds);
    }
    // Cleared before the raise: the wait is over, so a listener that invokes or cancels from here
    // must not stop this routine or cause a cancellation to be told.
    _pending = false;
    _eventInvoked.Raise();
}

void LifecycleEventLite::Describe(platform::TypeBuilder<LifecycleEventLite>& type) {
    type.Field("_method", &LifecycleEventLite::_method)
        .Field("_invocationType", &LifecycleEventLite::_invocationType)
        .Field("_delayFrames", &LifecycleEventLite::_delayFrames)
        .Field("_delaySeconds", &LifecycleEventLite::_delaySeconds)
        .Field("_eventInvoked", &LifecycleEventLite::_eventInvoked)
        .Field("_invokeDelayedCancelled", &LifecycleEventLite::_invokeDelayedCancelled)
        .Property("Method", &LifecycleEventLite::Method, &LifecycleEventLite::SetMethod)
        .Property("DelayType", &LifecycleEventLite::DelayType, &LifecycleEventLite::SetDelayType)
        .Property("DelayFrames", &LifecycleEventLite::DelayFrames,
                  &LifecycleEventLite::SetDelayFrames)
        .Property("DelaySeconds", &LifecycleEventLite::DelaySeconds,
                  &LifecycleEventLite::SetDelaySeconds)
        .Handler("Invoke", &LifecycleEventLite::Invoke)
        .Handler("CancelDelayedInvoke", &LifecycleEventLite::CancelDelayedInvoke);
}

}
