/*
 * Runs each started routine as a stack of coroutines, of which only the innermost is resumed. The
 * scheduler keeps them in starting order, steps those whose wait is over and drops the finished
 * ones after each pass. Stopping a routine in the middle of a step only marks it, and its frames
 * are released when the step ends.
 */
#include "platform/scene/RoutineScheduler.h"

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace orvanta::platform {

namespace {

bool WaitsForEndOfFrame(const std::shared_ptr<RunningRoutine>& routine) {
    return !routine->finished && routine->wait.kind == Wait::Kind::EndOfFrame;
}

}

void RunningRoutine::Resume() {
    const ResumedWiring resumed(origin);
    const Acting acting(owner.Get());
    stepping = true;
    while (!finished) {
        const std::size_t depth = stack.size();
        const Routine::Frame frame = stack.back().GetFrame();
        // Set before resuming, because await_transform reaches the stack and the wait through it.
        frame.promise().running = this;
        frame.resume();
        // An unchanged depth means that a wait has begun. If co_await on a nested routine took the
        // depth from 1 to 2, the loop goes on with the nested one.
        if (!frame.done() && stack.size() == depth) {
            break;
        }
        if (!frame.done()) {
            continue;
        }

        // Copied first, since popping the stack destroys the promise that holds it. The routine
        // below then gets it and rethrows it in await_resume.
        const std::exception_ptr error = frame.promise().error;
        stack.pop_back();
        if (!stack.empty() && !finished) {
            stack.back().GetFrame().promise().error = error;
            continue;
        }
        finished = true;
        if (error) {
            LogException(error, owner);
        }
    }
    stepping = false;
    if (finished) {
        Stop();
    }
}

void RunningRoutine::Stop() {
    finished = true;
    // The frames of a routine that is being stepped must not be destroyed under it. Resume calls
    // Stop again once it has suspended.
    if (stepping) {
        return;
    }
    // Inner frames go before the outer ones that await them.
    for (std::vector<Routine> frames = std::exchange(stack, {}); !frames.empty();) {
        frames.pop_back();
    }
    // Work that has ended no longer counts as left.
    origin.reset();
}

void RunningRoutine::BeginWait(const Wait& next) {
    wait = next;
    waitFrame = Time::FrameCount();
    waitEnd = (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow()) + wait.seconds;
}

bool RunningRoutine::WaitIsOver() const {
    // Frame lengths are floats, whose sum may fall just short of the time that they stand for.
    constexpr double kTolerance = 1e-6;
    // This wait can end in the frame in which it began, while the others need a later frame, so
    // even Seconds(0) waits for one.
    if (wait.kind == Wait::Kind::EndOfFrame) {
        return true;
    }
    if (Time::FrameCount() == waitFrame) {
        return false;
    }
    switch (wait.kind) {
        case Wait::Kind::Seconds:
            // With waitEnd at 10.5, a clock at 10.4999995 already counts as there.
            return Time::Now() + kTolerance >= waitEnd;
        case Wait::Kind::RealSeconds:
            return Time::UnscaledNow() + kTolerance >= waitEnd;
        case Wait::Kind::Condition:
            return wait.condition();
        default:
            return true;
    }
}

RoutineScheduler& RoutineScheduler::Instance() {
    return RuntimeLocal<RoutineScheduler>();
}

std::shared_ptr<RunningRoutine> RoutineScheduler::Add(Component& owner, Routine routine) {
    if (WorkWaiting() >= kMaxWorkWaiting) {
        // A cycle that fills the bound is cut with an error of its own, and its routines would
        // make no calls.
        if (!CutRunawayChain() && _refusals.First(Time::FrameCount())) {
            Log::Error(
                "[Component.StartRoutine] {}: no routine is started, as {} pieces of work "
                "wait for later frames already, the most there may be",
                owner.ToString(), kMaxWorkWaiting);
        }
        return nullptr;
    }
    auto running = std::make_shared<RunningRoutine>();
    running->owner = &owner;
    running->origin = TakeWiredOrigin();
    running->stack.push_back(std::move(routine));
    return _routines.emplace_back(std::move(running));
}

bool RoutineScheduler::AnyWaitsForEndOfFrame() const {
    return std::ranges::any_of(_routines, &WaitsForEndOfFrame);
}

void RoutineScheduler::Resume(bool endOfFrame) {
    // The copy lets a resumed routine start others, which may reallocate the list. Those are first
    // looked at in a later pass.
    for (const auto& routine : std::vector(_routines)) {
        if (routine->finished || WaitsForEndOfFrame(routine) != endOfFrame) {
            continue;
        }
        try {
            if (routine->WaitIsOver()) {
                routine->Resume();
            }
        } catch (...) {
            // What a routine throws is kept in its promise, so this mainly catches a condition
            // that throws. Its routine ends, and the others still get their turn.
            LogException(std::current_exception(), routine->owner);
            routine->Stop();
        }
    }
    std::erase_if(_routines, [](const auto& routine) { return routine->finished; });
}

}
