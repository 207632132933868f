/*
 * Declares components that set binary states or answer their changes, and the lookup that turns a
 * state into a configured value. The handlers take the changed state as an argument, and
 * MapBinaryState compares its present value with the keys of a configured list.
 */
#pragma once

#include "content_framework/state/BinaryState.h"
#include "core/event/ArgumentEvents.h"
#include "core/values/BoolEnum.h"
#include "core/values/Pair.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace orvanta {

using PairBinaryStateEBinaryState = Pair<Ref<BinaryState>, BinaryState::EBinaryState>;
using PairEBinaryStateESetActive = Pair<BinaryState::EBinaryState, ESetActive>;
using PairEBinaryStateInt = Pair<BinaryState::EBinaryState, int>;

/// The value of the first pair whose key is the state's present one.
template <class T>
std::optional<T> MapBinaryState(const std::vector<Pair<BinaryState::EBinaryState, T>>& mappings,
                                const BinaryState* state) {
    // The order of the list matters: with the pairs (Active, 1) and (Active, 2), an active state
    // gives 1. A null state or a key that is not listed gives an empty optional, which callers
    // must tell apart from a mapped value.
    for (const auto& mapping : mappings) {
        if (state && mapping.Key() == state->State()) {
            return mapping.Value();
        }
    }
    return std::nullopt;
}

/// Forces start states at its first update, and then removes itself.
class BinaryStateInitialize final : public platform::Component {
public:
    void FirstUpdate() override { Initialize(); }
    void Initialize();

    static void Describe(platform::TypeBuilder<BinaryStateInitialize>& type);

private:
    // Applied from front to back by Initialize, once for each pair that has a state.
    std::vector<PairBinaryStateEBinaryState> _states;
};

/// Passes a state on as a flag, and as 1 or 0.
class BinaryStateArgumentEventWrapper final : public platform::Component {
public:
    void HandleStateChanged(BinaryState* state);

    static void Describe(platform::TypeBuilder<BinaryStateArgumentEventWrapper>& type);

private:
    BoolArgumentEvent _onSetBool;
    IntArgumentEvent _onSetInt;
    FloatArgumentEvent _onSetFloat;
};

class BinaryStateChangeHandlerSetActiveSceneObject final : public platform::Component {
public:
    void HandleBinaryStateChanged(BinaryState* state);

    static void Describe(platform::TypeBuilder<BinaryStateChangeHandlerSetActiveSceneObject>& type);

private:
    Ref<platform::SceneObject> _go;
    // States left out of this list do not touch _go, so a list with Active alone switches in one
    // direction.
    std::vector<PairEBinaryStateESetActive> _binaryStateToSceneObjectSetActiveMappings;
};

}
