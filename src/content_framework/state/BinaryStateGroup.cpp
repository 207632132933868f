/*
 * Limits how many binary states are Active at once by switching off the one active longest.
 * _statesActive holds them in order of activation, and _placesActive maps an address to its entry
 * there, so the two must change together. Change events update both, while the check handler for
 * NotActive refuses a change that would leave too few active.
 */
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
    // Switching off the oldest state can lead back into this method. Such inner calls stay silent,
    // so listeners hear once, after the outer change is done.
    if (outermost) {
        _onStateChangeHandled.Raise(this);
    }
}

// Oldest first.
std::vector<Ref<BinaryState>> BinaryStateGroup::BinaryStatesActive() const {
    std::vector<Ref<BinaryState>> states;
    for (const auto& [address, state] : _statesActive) {
        states.push_back(state);
    }
    return states;
}

void BinaryStateGroup::HandleBinaryStateActive(BinaryState* state) {
    if (!state) {
        return;
    }
    // An equal address does not prove the same state, as a new one can be created where another
    // was destroyed. Only if the entry's reference still gives this state is it a repeat, which
    // keeps its place in the order.
    if (const auto place = _placesActive.find(state); place != _placesActive.end()) {
        if (place->second->second.Get() == state) {
            return;
        }
        // One destroyed at this address left its entry, which stays counted as before.
        place->second->first = nullptr;
        _placesActive.erase(place);
    }
    // With a limit of 1 and one state active, 1 >= 1 drops that one before the new one is added.
    // The test for empty protects front() when the limit is 0, where one state still gets in.
    if (!_statesActive.empty() && std::ssize(_statesActive) >= _iCountStatesActiveSimultaneously) {
        const auto [address, oldest] = _statesActive.front();
        // A null address marks an entry whose address has passed to a newer state; that state's
        // place must stay.
        if (address) {
            _placesActive.erase(address);
        }
        // Removed before it is switched off, so a NotActive event coming back from it finds
        // nothing left to erase.
        _statesActive.pop_front();
        if (oldest) {
            oldest->SetStateForce(EBinaryState::NotActive);
        }
    }
    _placesActive[state] = _statesActive.insert(_statesActive.end(), {state, Ref(state)});
}

void BinaryStateGroup::HandleBinaryStateNotActive(BinaryState* state) {
    const auto place = state ? _placesActive.find(state) : _placesActive.end();
    // The reference is compared too, so a newer state at an old address does not erase the entry
    // of another.
    if (place != _placesActive.end() && place->second->second.Get() == state) {
        _statesActive.erase(place->second);
        _placesActive.erase(place);
    }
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
    // A refusal by an earlier handler stands, along with its fallback.
    if (!request || !request->CanChangeToState()) {
        return;
    }
    // A minimum above the limit could not be exceeded, and no state could be switched off; the
    // lowered value is kept.
    _iCountStatesActiveSimultaneouslyMin =
        std::min(_iCountStatesActiveSimultaneouslyMin, _iCountStatesActiveSimultaneously);
    // The state asking is still counted. With a minimum of 1, two active allow it (1 < 2) and one
    // active refuses it.
    request->SetCanChangeToState(_iCountStatesActiveSimultaneouslyMin < std::ssize(_statesActive));
    // A refusal then leaves the state alone instead of forcing it again and raising its events.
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
