/*
 * Moves a value towards a target over time, by constant speed, by curve or by damping, and tells
 * of value, progress and arrival. SetValueTarget starts each move and raises _transition; anything
 * that raises an event then compares its own number with it and leaves if a listener has given a
 * newer target. An active object moves through a routine, while an inactive one jumps straight to
 * the target. Arrivals that answer an arrival on an inactive object are put off by a frame through
 * the hub.
 */
#include "content_framework/state/SmoothFloat.h"

#include "core/lifecycle/HelperComponent.h"
#include "core/math/MathHelper.h"
#include "core/values/FlagScope.h"
#include "platform/math/SmoothDamp.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <utility>

namespace orvanta {

namespace {

// Damping closes in on its target ever more slowly, so within this distance the value is set to
// the target exactly. At 0.9995 with a target of 1 it becomes 1, and the loop's exact comparison
// can end.
constexpr float kArrivalTolerance = 0.001f;

}

void SmoothFloat::SetValue(float value) {
    // Neither the target nor a running move is touched: a linear or damped move goes on from the
    // new value, and a curve overwrites it at its next step.
    if (value != _value) {
        _value = value;
        _valueChanged.Raise(value);
    }
}

void SmoothFloat::SetValueTarget(float value) {
    // The same target given again during a move does not leave here; it starts a new move from the
    // present value.
    if (value == _valueTarget && _valueTarget == _value) {
        return;
    }
    // A listener may give a new target while this call raises its events; that call then has the
    // last word, and this one leaves.
    const bool onArrival = _reportingArrival;
    // Taking a new number outdates every earlier call and routine at once, before any listener can
    // run.
    const unsigned transition = ++_transition;
    const auto superseded = [&] { return transition != _transition; };
    _valueTarget = value;
    _valueTargetChanged.Raise(value);
    if (superseded()) {
        return;
    }
    _routine.Stop();
    _travelling = false;
    if (_value == platform::kLargestFloat) {
        // The first value is no move, and whoever hears of it may still switch the object on.
        if (!MoveTo(_valueTarget, transition)) {
            return;
        }
        // Raised directly and not through ReportArrival, so this raise does not mark
        // _reportingArrival, and a target given in reply may still switch the object on.
        const float first = _valueTarget;
        _valueTargetReached.Raise(first);
        if (superseded()) {
            return;
        }
    }
    if (_value == _valueTarget) {
        return;
    }
    // An arrival is told while the object is being or has been switched off, too; answering it
    // must not switch the object on again.
    if (!onArrival) {
        Owner().SetActive(true);
    }
    if (!Owner().IsActiveInHierarchy()) {
        // If this call answers an arrival, its own arrival waits for a later frame. A listener
        // that swaps between 0 and 1 at each arrival would otherwise recurse without end.
        JumpToTarget(transition, onArrival);
        return;
    }

    Routine routine = _mode == Mode::Linear       ? MoveLinearly(_speed)
                      : _mode == Mode::TimedCurve ? FollowCurve(_curve, onArrival)
                      : _mode == Mode::SmoothDamp ? Damp(_smoothTime, _smoothMaxSpeed)
                                                  : Routine();
    // A mode with no routine leaves the new target set and the value where it is.
    if (!routine) {
        return;
    }
    // Set before the start, as the routine may raise events or even arrive while it is being
    // started, and Arrive must be able to clear the flag for good.
    _travelling = true;
    RoutineHandle started = StartRoutine(std::move(routine));
    // A newer target given during the start owns _routine by now, so this routine alone is stopped
    // and the member is left as it is.
    if (superseded()) {
        started.Stop();
    } else if (started) {
        _routine.Stop();
        _routine = started;
    }
}

float SmoothFloat::DeltaTime() const {
    return _useUnscaledTime ? platform::Time::UnscaledDelta() : platform::Time::Delta();
}

void SmoothFloat::Deactivated() {
    // A move cannot go on while switched off, so it is completed at once with its arrival told.
    // The exchange lets this happen once for each move, and not at all when idle.
    if (std::exchange(_travelling, false)) {
        _routine.Stop();
        JumpToTarget(_transition);
    }
}

void SmoothFloat::Removed() {
    // Takes back the hub registration, so a removed component is not called for an arrival it was
    // still waiting to tell.
    StopWaitingForAFrame();
}

bool SmoothFloat::MoveTo(float value, unsigned transition) {
    SetValue(value);
    // False means that a listener of the value change gave a new target. The caller must then
    // leave without touching the shared state, which belongs to the newer move.
    return transition == _transition;
}

bool SmoothFloat::JumpToTarget(unsigned transition, bool reportLater) {
    if (!MoveTo(_valueTarget, transition)) {
        return false;
    }
    if (reportLater) {
        ReportArrivalNextFrame(transition);
        return true;
    }
    ReportArrival();
    return transition == _transition;
}

void SmoothFloat::Arrive(unsigned transition) {
    // The move is closed before its events, so a listener that gives a new target or switches the
    // object off does not find a finished move to stop or complete.
    _routine = {};
    _travelling = false;
    _progressChanged.Raise(1);
    if (transition == _transition) {
        ReportArrival();
    }
}

void SmoothFloat::ReportArrival() {
    // While the flag is held, SetValueTarget knows that it answers an arrival and does not switch
    // the object on.
    const FlagScope reporting(_reportingArrival);
    // Raised with a copy, as a listener may give a new target before the later ones are called.
    const float target = _valueTarget;
    _valueTargetReached.Raise(target);
}

// The object is inactive, so the hub tells the time. A quitting app has no next frame.
void SmoothFloat::ReportArrivalNextFrame(unsigned transition) {
    HelperComponent* hub = HelperComponent::Instance();
    if (!hub) {
        return;
    }
    // The number is kept so that an arrival outdated by a newer target in the meantime is not
    // told.
    _arrivalDue = transition;
    _arrivalFrame = platform::Time::FrameCount();
    _arrivalAsked = platform::TakeWiredOrigin();
    hub->FrameUpdateEvent().AddOnce(this, &SmoothFloat::ReportDueArrival);
}

void SmoothFloat::ReportDueArrival() {
    // The hub may still raise its event in the frame of the request. Asked for in frame 100, the
    // arrival stays registered through that frame and is dealt with in 101.
    if (platform::Time::FrameCount() == _arrivalFrame) {
        return;
    }
    const platform::ResumedWiring resumed(std::exchange(_arrivalAsked, {}));
    // Unregistering comes before the report, since a listener may ask for another late arrival,
    // and that new registration must survive.
    StopWaitingForAFrame();
    // A component that is still off is idle and tells nothing; were it to, a listener that answers
    // each arrival would swing the value every frame, and one that switches the object on would
    // undo the switch-off once its hooks are over.
    if (_arrivalDue == _transition && Owner().IsActiveInHierarchy()) {
        ReportArrival();
    }
}

void SmoothFloat::StopWaitingForAFrame() {
    if (HelperComponent* hub = HelperComponent::InstanceQuery()) {
        hub->FrameUpdateEvent().Remove(this, &SmoothFloat::ReportDueArrival);
    }
    _arrivalAsked = {};
}

void SmoothFloat::ReportProgressFrom(float start) {
    // Works in both directions: from 6 to 2, a value of 5 gives -1 / -4 = 0.25. The divisor is not
    // zero because a move starts only when value and target differ.
    _progressChanged.Raise((_value - start) / (_valueTarget - start));
}

Routine SmoothFloat::MoveLinearly(float speed) {
    const unsigned transition = _transition;
    const float start = _value;
    // The sign of the given speed is ignored; the direction comes from the target.
    speed = std::abs(speed) * (start < _valueTarget ? 1.0f : -1.0f);
    _progressChanged.Raise(0);
    co_await NextFrame();
    while (_value != _valueTarget) {
        const float next = _value + speed * DeltaTime();
        // The step is cut at the target, so the value lands on it exactly and the loop ends. From
        // 0 to 1 at speed 3 with 0.1 s frames, the values are about 0.3, 0.6, 0.9 and then 1.
        if (!MoveTo(speed > 0 ? std::min(next, _valueTarget) : std::max(next, _valueTarget),
                    transition)) {
            co_return;
        }
        ReportProgressFrom(start);
        co_await NextFrame();
    }
    Arrive(transition);
}

Routine SmoothFloat::FollowCurve(platform::Curve curve, bool reportLater) {
    const unsigned transition = _transition;
    const float duration = curve.EndTime();
    const float from = _value;
    const float to = _valueTarget;
    if (duration > 0) {
        _progressChanged.Raise(0);
        co_await NextFrame();
    } else if (reportLater) {
        // A curve without length arrives at once. In answer to an arrival it moves now but reports
        // a frame later, so that replies do not nest within one frame.
        if (!MoveTo(_valueTarget, transition)) {
            co_return;
        }
        co_await NextFrame();
    }
    for (float time = 0; time < duration;) {
        // Cutting the time at the end makes the last step evaluate the curve's end. With a
        // duration of 0.5 and frames of 0.2 s, the times are 0.2, 0.4 and 0.5, and the progress
        // 0.4, 0.8 and 1.
        time = std::min(time + DeltaTime(), duration);
        if (!MoveTo(platform::Lerp(from, to, curve.Evaluate(time)), transition)) {
            co_return;
        }
        _progressChanged.Raise(time / duration);
        co_await NextFrame();
    }
    // The curve need not end at 1, so the target is set outright before the arrival is told.
    if (MoveTo(_valueTarget, transition)) {
        Arrive(transition);
    }
}

Routine SmoothFloat::Damp(float smoothTime, float maxSpeed) {
    const unsigned transition = _transition;
    const float start = _value;
    // Kept across the frames, as each damping step continues from the velocity the previous one
    // left.
    float velocity = 0;
    _progressChanged.Raise(0);
    co_await NextFrame();
    while (_value != _valueTarget) {
        if (!MoveTo(platform::SmoothDamp(_value, _valueTarget, velocity, smoothTime, maxSpeed,
                                         platform::Time::Delta()),
                    transition)) {
            co_return;
        }
        if (MathHelper::ValueIsApproximately(_value, _valueTarget, kArrivalTolerance) &&
            !MoveTo(_valueTarget, transition)) {
            co_return;
        }
        ReportProgressFrom(start);
        co_await NextFrame();
    }
    // Arrive is not used here: the loop's last report has already given a progress of 1. The move
    // is still closed before the arrival is told.
    _routine = {};
    _travelling = false;
    ReportArrival();
}

void SmoothFloat::Describe(platform::TypeBuilder<SmoothFloat>& type) {
    type.Field("_mode", &SmoothFloat::_mode)
        .Field("_useUnscaledTime", &SmoothFloat::_useUnscaledTime)
        .Field("_speed", &SmoothFloat::_speed)
        .Field("_curve", &SmoothFloat::_curve)
        .Field("_smoothTime", &SmoothFloat::_smoothTime)
        .Field("_smoothMaxSpeed", &SmoothFloat::_smoothMaxSpeed)
        .Field("ValueChanged", &SmoothFloat::_valueChanged)
        .Field("ValueTargetChanged", &SmoothFloat::_valueTargetChanged)
        .Field("ValueTargetReached", &SmoothFloat::_valueTargetReached)
        .Field("ProgressChanged", &SmoothFloat::_progressChanged)
        .Property("Value", &SmoothFloat::Value, &SmoothFloat::SetValue)
        .Property("ValueTarget", &SmoothFloat::ValueTarget, &SmoothFloat::SetValueTarget)
        .Property("SmoothMode", &SmoothFloat::SmoothMode, &SmoothFloat::SetSmoothMode)
        .Handler("Toggle01", &SmoothFloat::Toggle01);
}

}
