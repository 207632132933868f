#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class BinaryState;
class BinaryStateChangeRequest;

using BinaryStateArgumentEvent = Event<BinaryState*>;
using BinaryStateChangeRequestArgumentEvent = Event<BinaryStateChangeRequest*>;

/// Active or not. Listeners are asked before a change, and any of them may refuse it.
class BinaryState final : public platform::Component {
public:
    enum class EBinaryState { Active, NotActive };

    EBinaryState State() const { return _eInfoState; }
    void SetState(EBinaryState state);
    void SetState(bool active);
    void SetState1Active(int state) { SetState(state == 1); }
    void SetState0Active(int state) { SetState(state == 0); }
    /// Asks nobody, and notifies even when the state stays the same.
    void SetStateForce(EBinaryState state);

    BinaryStateChangeRequestArgumentEvent& OnStateChangeableCheck() {
        return _onStateChangeableCheck;
    }
    BinaryStateArgumentEvent& OnStateChanged() { return _onStateChanged; }

    static void Describe(platform::TypeBuilder<BinaryState>& type);

private:
    EBinaryState _eInfoState = EBinaryState::Active;
    BinaryStateChangeRequestArgumentEvent _onStateChangeableCheck;
    BinaryStateArgumentEvent _onStateChanged;
    BinaryStateArgumentEvent _onStateActivate;
    BinaryStateArgumentEvent _onStateNotActive;
};

/// A change that is being asked for. Left as it is after a refusal, it forces the old state again.
class BinaryStateChangeRequest final : public platform::Object {
public:
    using EBinaryState = BinaryState::EBinaryState;

    BinaryStateChangeRequest(BinaryState& state, EBinaryState target)
        : _infoState(&state),
          _stateSource(state.State()),
          _stateTarget(target),
          _stateOnFail(_stateSource) {}

    BinaryState* InfoState() const { return _infoState; }
    EBinaryState StateSource() const { return _stateSource; }
    EBinaryState StateTarget() const { return _stateTarget; }
    bool CanChangeToState() const { return _bCanChangeToState; }
    void SetCanChangeToState(bool value) { _bCanChangeToState = value; }
    bool SetStateOnFail() const { return _bSetStateOnFail; }
    void SetSetStateOnFail(bool value) { _bSetStateOnFail = value; }
    EBinaryState StateOnFail() const { return _stateOnFail; }
    /// Also switches SetStateOnFail on.
    void ForceStateOnFail(EBinaryState state);
    void Handle(bool canChangeToState, bool setStateOnFail, EBinaryState stateOnFail);

private:
    BinaryState* _infoState;
    EBinaryState _stateSource;
    EBinaryState _stateTarget;
    bool _bCanChangeToState = true;
    bool _bSetStateOnFail = true;
    EBinaryState _stateOnFail;
};

}
