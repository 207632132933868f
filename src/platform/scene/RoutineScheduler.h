#pragma once

#include "platform/base/NestingBound.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/Component.h"

namespace orvanta::platform {

/// A started routine with the routines that it is running in its place, innermost last.
struct RunningRoutine {
    /// Runs up to the next wait.
    void Resume();
    void Stop();
    void BeginWait(const Wait& next);
    bool WaitIsOver() const;

    Ref<Component> owner;
    /// The chain of the wired calls that started the routine: the calls it makes go on in it.
    std::shared_ptr<const WiredOrigin> origin;
    std::vector<Routine> stack;
    Wait wait;
    int waitFrame = 0;
    double waitEnd = 0;
    bool stepping = false;
    bool finished = false;
};

/// Resumes the routines whose wait is over, in the order in which they were started.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    /// Null, with an error, past kMaxWorkWaiting.
    std::shared_ptr<RunningRoutine> Add(Component& owner, Routine routine);
    void ResumeAfterUpdates() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }
    bool AnyWaitsForEndOfFrame() const;

private:
    void Resume(bool endOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    FrameRefusals _refusals;
};

}
