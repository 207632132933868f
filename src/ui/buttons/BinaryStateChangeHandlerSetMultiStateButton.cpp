/*
 * Sets a multi-state button from a binary state: the mappings turn the state into a number, which
 * goes to SetState.
 */
#include "ui/buttons/BinaryStateChangeHandlerSetMultiStateButton.h"

#include "content_framework/state/BinaryState.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/buttons/UIMultiStateButton.h"

namespace orvanta {

void BinaryStateChangeHandlerSetMultiStateButton::HandleBinaryStateChanged(BinaryState* state) {
    // Tests whether a mapping was found, not the number itself, so state 0 is set as well. Without
    // a match the button stays as it is.
    if (const auto buttonState = MapBinaryState(_binaryStateToButtonStateMappings, state);
        buttonState && _uiButton) {
        _uiButton->SetState(*buttonState);
    }
}

void BinaryStateChangeHandlerSetMultiStateButton::Describe(
    platform::TypeBuilder<BinaryStateChangeHandlerSetMultiStateButton>& type) {
    type.Field("_uiButton", &BinaryStateChangeHandlerSetMultiStateButton::_uiButton)
        .Field("_binaryStateToButtonStateMappings",
               &BinaryStateChangeHandlerSetMultiStateButton::_binaryStateToButtonStateMappings)
        .Handler("HandleBinaryStateChanged",
                 &BinaryStateChangeHandlerSetMultiStateButton::HandleBinaryStateChanged);
}

}
