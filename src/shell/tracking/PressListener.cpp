/*
 * Connects a component to the pointer input and passes on the presses that hit something on the
 * interface, leaving their meaning to HandlePress.
 */
#include "shell/tracking/PressListener.h"

#include "input_camera/input/InputEventArgs.h"
#include "input_camera/input/InputProcessor.h"
#include "ui/blocking/UIRaycaster.h"

namespace orvanta {

namespace {

constexpr int kInputOrder = 0;

}

void PressListener::Removed() {
    ListenTo(nullptr);
}

void PressListener::ListenTo(InputProcessor* input) {
    const PointerDownEvent callback(this, &PressListener::HandlePointerDown);
    // The former registration goes first, so a repeated call leaves just one. Removing has to name
    // the same callback and order as adding.
    if (_inputProcessor) {
        _inputProcessor->UnregisterPointerDown(callback, kInputOrder);
    }
    _inputProcessor = input;
    if (input) {
        input->RegisterPointerDown(callback, kInputOrder, EEventReceive::Always, "");
    }
}

void PressListener::HandlePointerDown(platform::Object*, PointerDownEventArgs& down) {
    if (const Hits hits = UIRaycaster::Raycast(down.PositionPointer); !hits.empty()) {
        HandlePress(hits);
    }
}

}
