/*
 * Declares the items that tie one key, or the pointer, to scene events, and the component that
 * owns a list of them. The component drives its items through Register and Unregister, from its
 * first frame until it is removed. The hub then calls an item's private handler, which drops the
 * sender and raises the event with the same arguments.
 */
#pragma once

#include "input_camera/input/InputEventArgs.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Binds input to wiring. An event that the scene file leaves unwired is not registered.
class InputProcessorSceneEventsItem : public platform::Object {
public:
    /// Unregisters first.
    virtual void Register() = 0;
    // Has to cope with an item that is not registered, as Register calls it first.
    virtual void Unregister() = 0;

    static void Describe(platform::TypeBuilder<InputProcessorSceneEventsItem>& type);

protected:
    // Handed over with each registration of the item, to tell in reports who registered.
    OptionalText _sComment;
};

using KeyEventArgsEvent = Event<KeyEventArgs&>;
using PointerDownEventArgsEvent = Event<PointerDownEventArgs&>;
using PointerDragEventArgsEvent = Event<PointerDragEventArgs&>;
using PointerHoldEventArgsEvent = Event<PointerHoldEventArgs&>;
using PointerUpEventArgsEvent = Event<PointerUpEventArgs&>;

class InputProcessorKeySceneEventsItem final : public InputProcessorSceneEventsItem {
public:
    void Register() override;
    void Unregister() override;

    static void Describe(platform::TypeBuilder<InputProcessorKeySceneEventsItem>& type);

private:
    void HandleKey(Object*, KeyEventArgs& e) { _keyEvent.Raise(e); }

    // Together with the state this identifies the binding, so change either only while
    // unregistered.
    platform::KeyCode _keyCode{};
    EKeyState _keyState = EKeyState::KeyStateUp;
    KeyEventArgsEvent _keyEvent;
};

/// Listeners get the dispatch's own event data, so they can consume it.
class InputProcessorPointerSceneEventsItem final : public InputProcessorSceneEventsItem {
public:
    void Register() override;
    void Unregister() override;

    static void Describe(platform::TypeBuilder<InputProcessorPointerSceneEventsItem>& type);

private:
    void HandlePointerDown(Object*, PointerDownEventArgs& e) { _pointerDownEvent.Raise(e); }
    void HandlePointerDrag(Object*, PointerDragEventArgs& e) { _pointerDragEvent.Raise(e); }
    void HandlePointerHold(Object*, PointerHoldEventArgs& e) { _pointerHoldEvent.Raise(e); }
    void HandlePointerUp(Object*, PointerUpEventArgs& e) { _pointerUpEvent.Raise(e); }

    // One order and one receive mode serve all four events of the item.
    int _iOrder = 0;
    EEventReceive _eventReceive = EEventReceive::Default;
    PointerDownEventArgsEvent _pointerDownEvent;
    PointerDragEventArgsEvent _pointerDragEvent;
    PointerHoldEventArgsEvent _pointerHoldEvent;
    PointerUpEventArgsEvent _pointerUpEvent;
};

// Item must offer Register and Unregister; the component itself knows nothing of keys or pointers.
template <class Item>
class InputProcessorSceneEvents final : public platform::Component {
public:
    void Register();
    void Unregister();

    void FirstUpdate() override;
    // Runs whether or not registration happened at the start, so a later manual Register is undone
    // too.
    void Removed() override { Unregister(); }

    static void Describe(platform::TypeBuilder<InputProcessorSceneEvents>& type);

private:
    bool _bRegisterOnStart = true;
    // Owns the items. Callbacks hold an item's address, which stays the same when the vector
    // grows, because only the pointers move.
    std::vector<std::unique_ptr<Item>> _items;
};

using InputProcessorKeySceneEvents = InputProcessorSceneEvents<InputProcessorKeySceneEventsItem>;
using InputProcessorPointerSceneEvents =
    InputProcessorSceneEvents<InputProcessorPointerSceneEventsItem>;

}
