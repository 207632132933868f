/*
 * Guards the starting and stopping of routines on a component. The overload with a handle stops
 * the routine it refers to, then stores the handle of the new one, which is empty if the start was
 * refused.
 */
#include "core/components/RoutineHelper.h"

#include "core/log/DebugHelper.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void RoutineHelper::StartRoutine(RoutineHandle& handle, platform::Component* context,
                                 Routine routine, bool enableIfRequired, RoutineEnd end) {
    StopRoutine(handle, context);
    handle = StartRoutine(context, std::move(routine), enableIfRequired, end);
}

RoutineHandle RoutineHelper::StartRoutine(platform::Component* context, Routine routine,
                                          bool enableIfRequired, RoutineEnd end) {
    if (!routine || !platform::IsPresent(context)) {
        return {};
    }
    platform::SceneObject& owner = context->Owner();
    if (enableIfRequired) {
        owner.SetActive(true);
    }
    // The activation asked for may be refused, while the object is being switched off.
    if ((owner.Active() || enableIfRequired) && !owner.IsActiveInHierarchy()) {
        Log::Warning("[RoutineHelper.StartRoutine] Can't start Routine on {}", context->ToString());
        return {};
    }
    // An object whose own switch is off also gets here when enableIfRequired is false; no warning
    // is given, and the component's StartRoutine decides.
    return context->StartRoutine(std::move(routine), end);
}

void RoutineHelper::StopRoutine(RoutineHandle& handle, platform::Component* context) {
    // The handle is tested first, so a missing context is reported only if there is something to
    // stop.
    if (handle &&
        DebugHelper::AssertNonNull(context, "[RoutineHelper.StopRoutine] no context given", nullptr,
                                   LogType::Warning)) {
        handle.Stop();
    }
}

}
