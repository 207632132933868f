/*
 * Sets a toggle on when a binary state is Active and off otherwise, doing nothing if either is
 * missing.
 */
#include "content_framework/state/BinaryStateChangeHandlerSetToggle.h"

#include "content_framework/state/BinaryState.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/controls/Toggle.h"

namespace orvanta {

// Reads the state at the time of the call, so a change by an earlier listener is already included.
void BinaryStateChangeHandlerSetToggle::HandleBinaryStateChanged(BinaryState* state) {
    if (state && _uiToggle) {
        _uiToggle->SetIsOn(state->State() == BinaryState::EBinaryState::Active);
    }
}

void BinaryStateChangeHandlerSetToggle::Describe(
    platform::TypeBuilder<BinaryStateChangeHandlerSetToggle>& type) {
    type.Field("_uiToggle", &BinaryStateChangeHandlerSetToggle::_uiToggle)
        .Handler("HandleBinaryStateChanged",
                 &BinaryStateChangeHandlerSetToggle::HandleBinaryStateChanged);
}

}
