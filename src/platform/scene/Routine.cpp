/*
 * Decides what each co_await in a routine does. An await_transform either lets the coroutine go on
 * at once or notes a wait or a nested routine on the RunningRoutine and suspends, which hands
 * control back to RunningRoutine::Resume. Waits for handles and operations become condition waits.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/RoutineScheduler.h"

namespace orvanta {

using platform::Wait;

Wait::Wait(Kind waitKind, double waitSeconds) : kind(waitKind), seconds(waitSeconds) {}

Wait::Wait(std::function<bool()> waitCondition)
    : kind(Kind::Condition), condition(std::move(waitCondition)) {}

RoutineHandle::operator bool() const {
    const auto routine = _routine.lock();
    return routine && !routine->finished;
}

void RoutineHandle::Stop() {
    if (const auto routine = std::exchange(_routine, {}).lock()) {
        routine->Stop();
    }
}

// The error here is one that a nested routine has ended with.
void Routine::Awaiter::await_resume() const {
    // Taking the error out matters: a routine that catches it and then ends normally would
    // otherwise still be reported as failed.
    if (promise->error) {
        std::rethrow_exception(std::exchange(promise->error, nullptr));
    }
}

Routine::Awaiter Routine::promise_type::await_transform(const Wait& next) {
    // The condition itself may stop this routine. It then suspends, so that no more of its code
    // runs.
    if (next.kind == Wait::Kind::Condition && next.condition() && !running->finished) {
        return {this, true};
    }
    running->BeginWait(next);
    return {this, false};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    if (!nested) {
        return {this, true};
    }
    // The deeper stack tells Resume to run the nested routine in the same step.
    running->stack.push_back(std::move(nested));
    return {this, false};
}

Routine::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Wait([other] { return !other; }));
}

Routine::Awaiter Routine::promise_type::await_transform(
    const std::shared_ptr<const platform::Operation>& operation) {
    // A null operation counts as done.
    return await_transform(Wait([operation] { return !operation || operation->IsDone(); }));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Seconds(double seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

}
