/*
 * Subscribes to the pointer events that the mode flags pick and turns the source of each event
 * into a change notice. The three handlers all end in Invoke, which drops repeats and raises the
 * general event before the one for that source. The first update subscribes, makes one initial
 * report and disables the component; later reports come through the subscriptions or a direct call
 * of Invoke.
 */
#include "input_camera/input/InputSourceListener.h"

#include "input_camera/input/InputProcessor.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void InputSourceListener::Register() {
    // Lets Register be called again, after a change of mode for instance, without subscribing a
    // handler twice.
    Unregister();
    InputProcessor* input = InputProcessor::Instance();
    if (!input) {
        return;
    }
    if (HasFlag(_mode, EInputSourceListenerMode::PointerDown)) {
        input->RegisterPointerDown({this, &InputSourceListener::HandlePointerDown});
    }
    if (HasFlag(_mode, EInputSourceListenerMode::PointerUp)) {
        input->RegisterPointerUp({this, &InputSourceListener::HandlePointerUp});
    }
    if (HasFlag(_mode, EInputSourceListenerMode::PointerPress)) {
        input->RegisterPointerHold({this, &InputSourceListener::HandlePointerPress});
    }
}

void InputSourceListener::Unregister() {
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        // All three go whatever the mode says, since it may differ from the one Register used.
        input->UnregisterPointerDown({this, &InputSourceListener::HandlePointerDown});
        input->UnregisterPointerUp({this, &InputSourceListener::HandlePointerUp});
        input->UnregisterPointerHold({this, &InputSourceListener::HandlePointerPress});
    }
}

void InputSourceListener::Invoke(EPointerSource source) {
    if (source == _sourceLast) {
        return;
    }
    // Stored before raising, so a listener that calls Invoke with the same source returns at once
    // instead of recursing.
    _sourceLast = source;
    _onPointerChanged.Raise(source);
    // The order must match the values of EPointerSource, which serve as the index. A value past
    // the fourth raises only the general event.
    const std::array bySource = {&_onPointerMouse, &_onPointerTouch, &_onPointerKey,
                                 &_onPointerAxis};
    if (const auto index = static_cast<std::size_t>(source); index < bySource.size()) {
        bySource[index]->Raise();
    }
}

void InputSourceListener::FirstUpdate() {
    Register();
    // If an event has already reported a source, Invoke filters this out as a repeat; otherwise
    // wiring gets its starting state here.
    Invoke(_sourceLast.value_or(_sourceInitial));
    SetEnabled(false);
}

void InputSourceListener::Describe(platform::TypeBuilder<InputSourceListener>& type) {
    type.Field("_sourceInitial", &InputSourceListener::_sourceInitial)
        .Field("_mode", &InputSourceListener::_mode)
        .Field("_onPointerChanged", &InputSourceListener::_onPointerChanged)
        .Field("_onPointerMouse", &InputSourceListener::_onPointerMouse)
        .Field("_onPointerTouch", &InputSourceListener::_onPointerTouch)
        .Field("_onPointerKey", &InputSourceListener::_onPointerKey)
        .Field("_onPointerAxis", &InputSourceListener::_onPointerAxis)
        .Handler("Register", &InputSourceListener::Register)
        .Handler("Unregister", &InputSourceListener::Unregister)
        .Handler("Invoke", &InputSourceListener::Invoke);
}

}
