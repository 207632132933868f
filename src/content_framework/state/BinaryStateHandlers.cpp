/*
 * Reacts to binary states in three ways: forcing configured start states, passing a state on as
 * bool, int and float events, and switching a scene object on or off. The two change handlers
 * receive the state as an argument and read its present value, so they keep no copy of it. The
 * Describe methods register fields and handlers by name.
 */
#include "content_framework/state/BinaryStateHandlers.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void BinaryStateInitialize::Initialize() {
    // A state's listeners may rewrite the list, so a copy is gone through.
    for (const PairBinaryStateEBinaryState& pair : std::vector(_states)) {
        // A pair without a state is skipped. Pairs are applied in list order, so of two pairs for
        // one state the later has the last word.
        if (pair.Key()) {
            pair.Key()->SetStateForce(pair.Value());
        }
    }
    // This stays the last step, as the component gives itself up here.
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
}

void BinaryStateArgumentEventWrapper::HandleStateChanged(BinaryState* state) {
    if (!state) {
        return;
    }
    // Read once, so all three events carry the same state even if a listener of the first one
    // changes it.
    const bool active = state->State() == BinaryState::EBinaryState::Active;
    _onSetBool.Raise(active);
    _onSetInt.Raise(active ? 1 : 0);
    _onSetFloat.Raise(active ? 1.0f : 0.0f);
}

void BinaryStateChangeHandlerSetActiveSceneObject::HandleBinaryStateChanged(BinaryState* state) {
    // Without a matching pair this is an empty optional, which equals neither True nor False, so
    // the object is left as it is. The same goes for a pair with another ESetActive value.
    const auto change = MapBinaryState(_binaryStateToSceneObjectSetActiveMappings, state);
    if (_go && (change == ESetActive::True || change == ESetActive::False)) {
        _go->SetActive(change == ESetActive::True);
    }
}

void BinaryStateInitialize::Describe(platform::TypeBuilder<BinaryStateInitialize>& type) {
    type.Field("_states", &BinaryStateInitialize::_states)
        .Handler("Initialize", &BinaryStateInitialize::Initialize);
}

void BinaryStateArgumentEventWrapper::Describe(
    platform::TypeBuilder<BinaryStateArgumentEventWrapper>& type) {
    type.Field("_onSetBool", &BinaryStateArgumentEventWrapper::_onSetBool)
        .Field("_onSetInt", &BinaryStateArgumentEventWrapper::_onSetInt)
        .Field("_onSetFloat", &BinaryStateArgumentEventWrapper::_onSetFloat)
        .Handler("HandleStateChanged", &BinaryStateArgumentEventWrapper::HandleStateChanged);
}

void BinaryStateChangeHandlerSetActiveSceneObject::Describe(
    platform::TypeBuilder<BinaryStateChangeHandlerSetActiveSceneObject>& type) {
    type.Field("_go", &BinaryStateChangeHandlerSetActiveSceneObject::_go)
        .Field("_binaryStateToSceneObjectSetActiveMappings",
               &BinaryStateChangeHandlerSetActiveSceneObject::
                   _binaryStateToSceneObjectSetActiveMappings)
        .Handler("HandleBinaryStateChanged",
                 &BinaryStateChangeHandlerSetActiveSceneObject::HandleBinaryStateChanged);
}

}
