/*
 * Lets a change of a binary state drive a multi-state button, through pairs that give a button
 * state for a binary one.
 */
#pragma once

#include "content_framework/state/BinaryStateHandlers.h"
#include "platform/scene/Component.h"

#include <vector>

namespace orvanta {

class BinaryState;
class UIMultiStateButton;

class BinaryStateChangeHandlerSetMultiStateButton final : public platform::Component {
public:
    void HandleBinaryStateChanged(BinaryState* state);

    static void Describe(platform::TypeBuilder<BinaryStateChangeHandlerSetMultiStateButton>& type);

private:
    Ref<UIMultiStateButton> _uiButton;
    std::vector<PairEBinaryStateInt> _binaryStateToButtonStateMappings;
};

}
