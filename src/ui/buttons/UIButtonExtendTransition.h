#pragma once

#include "core/event/DelegatesBasicTypes.h"
#include "platform/ui/controls/Button.h"

namespace orvanta {

/// A button that reports each change of its look.
class UIButtonExtendTransition final : public platform::Button {
public:
    SelectionStatePublic State() const {
        return _state == platform::SelectionState::Disabled
                   ? SelectionStatePublic::Disabled
                   : static_cast<SelectionStatePublic>(_state);
    }
    Delegate<SelectionStatePublic>& OnSelectionStateChanged() { return _onSelectionStateChanged; }

protected:
    void Transition(platform::SelectionState state, bool instant) override {
        Button::Transition(state, instant);
        _state = state;
        _onSelectionStateChanged.Raise(this, State());
    }

private:
    platform::SelectionState _state = platform::SelectionState::Normal;
    Delegate<SelectionStatePublic> _onSelectionStateChanged;
};

/// The one of four values that goes with a state; `other` for a state that buttons never report.
template <class T>
T ByState(SelectionStatePublic state, T normal, T highlighted, T pressed, T disabled, T other) {
    switch (state) {
        case SelectionStatePublic::Normal:
            return normal;
        case SelectionStatePublic::Highlighted:
            return highlighted;
        case SelectionStatePublic::Pressed:
            return pressed;
        case SelectionStatePublic::Disabled:
            return disabled;
        default:
            return other;
    }
}

}
