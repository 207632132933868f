/*
 * Declares a component that copies a binary state to the toggle held in its one described field.
 */
#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Toggle;
}

class BinaryState;

class BinaryStateChangeHandlerSetToggle final : public platform::Component {
public:
    void HandleBinaryStateChanged(BinaryState* state);

    static void Describe(platform::TypeBuilder<BinaryStateChangeHandlerSetToggle>& type);

private:
    Ref<platform::Toggle> _uiToggle;
};

}
