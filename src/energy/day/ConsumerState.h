#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// A device of the household, which is on wherever its curve over the hours of the day is above 0.
class ConsumerState final : public platform::Component {
public:
    enum class State { Unset = 0, Off = 1, On = 2 };
    using StateInArguemntEvent = Event<State, int>;

    State StateProperty() const { return _state; }
    const platform::Curve& Curve() const { return _curve; }
    void SetCurve(platform::Curve curve);

    void HandleTimeChanged(int minuteOfDay);

    static void Describe(platform::TypeBuilder<ConsumerState>& type);

private:
    platform::Curve _curve;
    StateInArguemntEvent _stateChanged;
    IntArgumentEvent _stateChangedOff;
    IntArgumentEvent _stateChangedOn;
    State _state = State::Unset;
    int _time = 0;
};

}
