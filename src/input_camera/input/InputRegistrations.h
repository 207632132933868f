/*
 * Plain records that describe one registration or unregistration each, with an event type to carry
 * each kind. A record holds the callback, what it is bound to, and whether it was added or taken
 * away.
 */
#pragma once

#include "input_camera/input/InputEventArgs.h"

namespace orvanta {

// What the input processor reports for each registration and unregistration. The comment names
// the registrant, for diagnosis; an unregistration has none.

enum class InputRegistrationType { Registered, Unregistered };
enum class PointerType { Up, Down, Hold, Drag };
enum class InputType { Pointer, Key, Axis, Button };

/// Only the callback that PointerType names is set.
struct PointerRegistration {
    // The type needs its namespace, as the member of the same name hides it inside the struct.
    orvanta::PointerUpEvent PointerUpEvent;
    orvanta::PointerDownEvent PointerDownEvent;
    orvanta::PointerHoldEvent PointerHoldEvent;
    orvanta::PointerDragEvent PointerDragEvent;
    // Empty braces give the first enumerator, so a record left unfilled reads as Registered, and
    // PointerType as Up.
    InputRegistrationType RegistrationType{};
    orvanta::PointerType PointerType{};
    OptionalText Comment;
};

struct KeyRegistration {
    EKeyState State{};
    platform::KeyCode Keycode{};
    KeyEvent Event;
    InputRegistrationType RegistrationType{};
    OptionalText Comment;
};

struct AxisRegistration {
    std::string AxisName;
    AxisEvent Event;
    InputRegistrationType RegistrationType{};
    OptionalText Comment;
};

struct ButtonRegistration {
    EKeyState State{};
    std::string Buttoncode;
    ButtonEvent Event;
    InputRegistrationType RegistrationType{};
    OptionalText Comment;
};

// InputType tells which of the four hub-wide events the callback belongs to; no single key, button
// or axis is named.
struct AnyInputRegistration {
    AnyInputEvent Event;
    orvanta::InputType InputType{};
    InputRegistrationType RegistrationType{};
    OptionalText Comment;
};

using PointerRegistrationArgumentEvent = Event<PointerRegistration>;
using KeyRegistrationArgumentEvent = Event<KeyRegistration>;
using AxisRegistrationArgumentEvent = Event<AxisRegistration>;
using ButtonRegistrationArgumentEvent = Event<ButtonRegistration>;
using AnyInputRegistrationArgumentEvent = Event<AnyInputRegistration>;

}
