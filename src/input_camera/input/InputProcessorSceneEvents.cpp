/*
 * Connects events wired in a scene to the input hub. A component holds a list of items and passes
 * Register and Unregister on to each; an item registers its own handlers with the hub, and these
 * raise the item's events when input arrives. Registering starts by unregistering, so it can be
 * repeated, for instance to pick up changed wiring.
 */
#include "input_camera/input/InputProcessorSceneEvents.h"

#include "input_camera/input/InputProcessor.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {
namespace {

using KeyItem = InputProcessorKeySceneEventsItem;
using PointerItem = InputProcessorPointerSceneEventsItem;

// Counts scene listeners alone: a listener added from code does not get an event registered.
bool IsWired(const platform::EventBase& event) {
    return !event.SceneListeners().empty();
}

}

void KeyItem::Register() {
    // The hub calls a key callback as often as it was registered, so a repeated Register would
    // otherwise make one key press raise the event twice.
    Unregister();
    InputProcessor* input = InputProcessor::Instance();
    if (input && IsWired(_keyEvent)) {
        input->RegisterKey(_keyState, _keyCode, {this, &KeyItem::HandleKey}, _sComment);
    }
}

void KeyItem::Unregister() {
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        // Looks the binding up by the current state and key code. Both must be the same as at
        // registration, or the old binding stays.
        input->UnregisterKey(_keyState, _keyCode, {this, &KeyItem::HandleKey});
    }
}

void PointerItem::Register() {
    InputProcessor* input = InputProcessor::Instance();
    if (!input) {
        return;
    }
    Unregister();
    // The wiring is looked at here and not at dispatch, so an event wired later needs another
    // Register.
    if (IsWired(_pointerDownEvent)) {
        input->RegisterPointerDown({this, &PointerItem::HandlePointerDown}, _iOrder, _eventReceive,
                                   _sComment);
    }
    if (IsWired(_pointerDragEvent)) {
        input->RegisterPointerDrag({this, &PointerItem::HandlePointerDrag}, _iOrder, _eventReceive,
                                   _sComment);
    }
    if (IsWired(_pointerHoldEvent)) {
        input->RegisterPointerHold({this, &PointerItem::HandlePointerHold}, _iOrder, _eventReceive,
                                   _sComment);
    }
    if (IsWired(_pointerUpEvent)) {
        input->RegisterPointerUp({this, &PointerItem::HandlePointerUp}, _iOrder, _eventReceive,
                                 _sComment);
    }
}

// Takes off all four, wired or not, as the wiring may have changed since Register. No order is
// passed, which makes the hub remove the callback under whatever order it was given, even if
// _iOrder has changed.
void PointerItem::Unregister() {
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        input->UnregisterPointerDown({this, &PointerItem::HandlePointerDown});
        input->UnregisterPointerDrag({this, &PointerItem::HandlePointerDrag});
        input->UnregisterPointerHold({this, &PointerItem::HandlePointerHold});
        input->UnregisterPointerUp({this, &PointerItem::HandlePointerUp});
    }
}

template <class Item>
void InputProcessorSceneEvents<Item>::Register() {
    Unregister();
    for (const auto& item : _items) {
        // The list may have empty entries, which are skipped.
        if (item) {
            item->Register();
        }
    }
}

template <class Item>
void InputProcessorSceneEvents<Item>::Unregister() {
    for (const auto& item : _items) {
        if (item) {
            item->Unregister();
        }
    }
}

template <class Item>
void InputProcessorSceneEvents<Item>::FirstUpdate() {
    // With the flag off nothing is registered until Register is called, which wiring can do, as it
    // is described as a handler.
    if (_bRegisterOnStart) {
        Register();
    }
}

void InputProcessorSceneEventsItem::Describe(
    platform::TypeBuilder<InputProcessorSceneEventsItem>& type) {
    type.Field("_sComment", &InputProcessorSceneEventsItem::_sComment);
}

void KeyItem::Describe(platform::TypeBuilder<KeyItem>& type) {
    // The base adds the comment field, which is described only there.
    type.Base<InputProcessorSceneEventsItem>()
        .Field("_keyCode", &KeyItem::_keyCode)
        .Field("_keyState", &KeyItem::_keyState)
        .Field("_keyEvent", &KeyItem::_keyEvent)
        .Handler("HandleKey", &KeyItem::HandleKey);
}

void PointerItem::Describe(platform::TypeBuilder<PointerItem>& type) {
    type.Base<InputProcessorSceneEventsItem>()
        .Field("_iOrder", &PointerItem::_iOrder)
        .Field("_eventReceive", &PointerItem::_eventReceive)
        .Field("_pointerDownEvent", &PointerItem::_pointerDownEvent)
        .Field("_pointerDragEvent", &PointerItem::_pointerDragEvent)
        .Field("_pointerHoldEvent", &PointerItem::_pointerHoldEvent)
        .Field("_pointerUpEvent", &PointerItem::_pointerUpEvent);
}

template <class Item>
void InputProcessorSceneEvents<Item>::Describe(
    platform::TypeBuilder<InputProcessorSceneEvents>& type) {
    using Self = InputProcessorSceneEvents;
    type.Field("_bRegisterOnStart", &Self::_bRegisterOnStart)
        .Field("_items", &Self::_items)
        .Handler("Register", &Self::Register)
        .Handler("Unregister", &Self::Unregister);
}

// The template's members are defined in this source file, so other sources can link only against
// the item types instantiated here. A new item type needs its own line.
template class InputProcessorSceneEvents<KeyItem>;
template class InputProcessorSceneEvents<PointerItem>;

}
