/*
 * Switches a two-valued state after asking listeners, and notifies them afterwards. SetState
 * raises a check with a request that handlers may edit, then applies the target, applies the
 * request's fallback or leaves the state alone. Every change ends in SetStateForce, which stores
 * the state before it raises anything.
 */
#include "content_framework/state/BinaryState.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"

namespace orvanta {

void BinaryState::SetState(EBinaryState state) {
    if (state == _eInfoState) {
        return;
    }
    // It lives only for this call, so handlers must not keep the pointer. They share it, so a
    // later one can overturn an earlier answer.
    BinaryStateChangeRequest request(*this, state);
    _onStateChangeableCheck.Raise(&request);
    if (request.CanChangeToState()) {
        SetStateForce(state);
        return;
    }
    Log::Info("StatetChangeCheck fail. SetStateOnFail: {}",
              platform::Strings::FromBool(request.SetStateOnFail()));
    // By default this forces the old state, so even a refusal raises _onStateChanged, and a
    // control that ran ahead can fall back.
    if (request.SetStateOnFail()) {
        SetStateForce(request.StateOnFail());
    }
}

void BinaryState::SetState(bool active) {
    SetState(active ? EBinaryState::Active : EBinaryState::NotActive);
}

void BinaryState::SetStateForce(EBinaryState state) {
    _eInfoState = state;
    _onStateChanged.Raise(this);
    // Each listener may have changed the state again.
    if (_eInfoState == EBinaryState::Active) {
        _onStateActivate.Raise(this);
    }
    // Not an else: an activation listener may just have switched the state off.
    if (_eInfoState == EBinaryState::NotActive) {
        _onStateNotActive.Raise(this);
    }
}

void BinaryStateChangeRequest::ForceStateOnFail(EBinaryState state) {
    _stateOnFail = state;
    _bSetStateOnFail = true;
}

// The fallback is kept on only together with a refusal.
void BinaryStateChangeRequest::Handle(bool canChangeToState, bool setStateOnFail,
                                      EBinaryState stateOnFail) {
    _stateOnFail = stateOnFail;
    _bCanChangeToState = canChangeToState;
    _bSetStateOnFail = setStateOnFail && !canChangeToState;
}

void BinaryState::Describe(platform::TypeBuilder<BinaryState>& type) {
    // Overload picks one SetState, as the bare name is ambiguous.
    type.Field("_onStateChangeableCheck", &BinaryState::_onStateChangeableCheck)
        .Field("_onStateChanged", &BinaryState::_onStateChanged)
        .Field("_onStateActivate", &BinaryState::_onStateActivate)
        .Field("_onStateNotActive", &BinaryState::_onStateNotActive)
        .Property("State", &BinaryState::State, Overload<EBinaryState>(&BinaryState::SetState))
        .Handler("SetState", Overload<bool>(&BinaryState::SetState))
        .Handler("StateForce", &BinaryState::SetStateForce)
        .Handler("SetState1Active", &BinaryState::SetState1Active)
        .Handler("SetState0Active", &BinaryState::SetState0Active);
}

}
