#include "content_framework/state/BinaryStateGroup.h"

#include "content_framework/state/BinaryState.h"
#include "core/values/FlagScope.h"
#include "platform/reflect/TypeBuilder.h"

#include <algorithm>
#include <utility>

namespace orvanta {

using EBinaryState = BinaryState::EBinaryState;

void BinaryStateGroup::HandleBinaryStateChanged(BinaryState* state) {
    if (!state) {
        return;
    }
    // The lock is lifted also when a listener throws, or the group would never report again.
    const bool outermost = !_bIsRecursivelyLocked;
    const FlagScope locked(_bIsRecursivelyLocked);
    if (state->State() == EBinaryState::Active) {
        HandleBinaryStateActive(state);
    } else {
        HandleBinaryStateNotActive(state);
    }
    if (outermost) {
        _onStateChangeHandled.Raise(this);
    }
}

void BinaryStateGroup::HandleBinaryStateActive(BinaryState* state) {
    if (!state || std::ranges::count(_statesActive, state, &Ref<BinaryState>::Get) > 0) {
        return;
    }
    if (!_statesActive.empty() && std::ssize(_statesActive) >= _iCountStatesActiveSimultaneously) {
        const Ref<BinaryState> oldest = _statesActive.front();
        _statesActive.erase(_statesActive.begin());
        if (oldest) {
            oldest->SetStateForce(EBinaryState::NotActive);
        }
    }
    _statesActive.emplace_back(state);
}

void BinaryStateGroup::HandleBinaryStateNotActive(BinaryState* state) {
    std::erase(_statesActive, state);
}

void BinaryStateGroup::HandleBinaryStateChangeableCheck(BinaryStateChangeRequest* request) {
    if (request && request->StateTarget() == EBinaryState::NotActive) {
        HandleBinaryStateChangeableCheckNotActive(request);
    } else {
        HandleBinaryStateChangeableCheckActive(request);
    }
}

void BinaryStateGroup::HandleBinaryStateChangeableCheckNotActive(
    BinaryStateChangeRequest* request) {
    if (!request || !request->CanChangeToState()) {
        return;
    }
    _iCountStatesActiveSimultaneouslyMin =
        std::min(_iCountStatesActiveSimultaneouslyMin, _iCountStatesActiveSimultaneously);
    request->SetCanChangeToState(_iCountStatesActiveSimultaneouslyMin < std::ssize(_statesActive));
    request->SetSetStateOnFail(false);
}

void BinaryStateGroup::Describe(platform::TypeBuilder<BinaryStateGroup>& type) {
    type.Field("_iCountStatesActiveSimultaneously",
               &BinaryStateGroup::_iCountStatesActiveSimultaneously)
        .Field("_iCountStatesActiveSimultaneouslyMin",
               &BinaryStateGroup::_iCountStatesActiveSimultaneouslyMin)
        .Field("_onStateChangeHandled", &BinaryStateGroup::_onStateChangeHandled)
        .Handler("HandleBinaryStateChanged", &BinaryStateGroup::HandleBinaryStateChanged)
        .Handler("HandleBinaryStateActive", &BinaryStateGroup::HandleBinaryStateActive)
        .Handler("HandleBinaryStateNotActive", &BinaryStateGroup::HandleBinaryStateNotActive)
        .Handler("HandleBinaryStateChangeableCheck",
                 &BinaryStateGroup::HandleBinaryStateChangeableCheck)
        .Handler("HandleBinaryStateChangeableCheckActive",
                 &BinaryStateGroup::HandleBinaryStateChangeableCheckActive)
        .Handler("HandleBinaryStateChangeableCheckNotActive",
                 &BinaryStateGroup::HandleBinaryStateChangeableCheckNotActive);
}

}
