/*
 * Works out whether a consumer is on from its curve at the last minute it was given, and raises
 * events when the answer differs from the one before. A new curve and a new minute take the same
 * path.
 */
#include "energy/day/ConsumerState.h"

#include "energy/day/TimeOfDay.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void ConsumerState::SetCurve(platform::Curve curve) {
    _curve = std::move(curve);
    // Judges the new curve at the stored minute, so that the state does not wait for the clock to
    // move.
    HandleTimeChanged(_time);
}

void ConsumerState::HandleTimeChanged(int minuteOfDay) {
    _time = minuteOfDay;
    const bool on = _curve.Evaluate(TimeOfDay::ToHours(static_cast<float>(minuteOfDay))) > 0;
    const State state = on ? State::On : State::Off;
    // The state starts as Unset, so the first look-up raises events even for Off. It is stored
    // before they go out, so listeners that read it get the new one.
    if (std::exchange(_state, state) == state) {
        return;
    }
    (on ? _stateChangedOn : _stateChangedOff).Raise(minuteOfDay);
    _stateChanged.Raise(state, minuteOfDay);
}

void ConsumerState::Describe(platform::TypeBuilder<ConsumerState>& type) {
    type.Field("_curve", &ConsumerState::_curve)
        .Field("_stateChanged", &ConsumerState::_stateChanged)
        .Field("_stateChangedOff", &ConsumerState::_stateChangedOff)
        .Field("_stateChangedOn", &ConsumerState::_stateChangedOn)
        .Property("Curve", &ConsumerState::Curve, &ConsumerState::SetCurve)
        .Property("StateProperty", &ConsumerState::StateProperty)
        .Handler("HandleTimeChanged", &ConsumerState::HandleTimeChanged);
}

}
