#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Starts and stops routines through a handle that is always stopped before it is used again.
class RoutineHelper {
public:
    using RoutineEnd = platform::Component::RoutineEnd;

    static void StartRoutine(RoutineHandle& handle, platform::Component* context, Routine routine,
                             bool enableIfRequired = false,
                             RoutineEnd end = RoutineEnd::WithSwitchOff);
    /// With `enableIfRequired` an inactive object is activated first. Under an inactive parent,
    /// or where the object is being switched off, nothing starts, and a warning says so.
    static RoutineHandle StartRoutine(platform::Component* context, Routine routine,
                                      bool enableIfRequired = false,
                                      RoutineEnd end = RoutineEnd::WithSwitchOff);
    static void StopRoutine(RoutineHandle& handle, platform::Component* context);
};

}
