/*
 * Answers queries about the current frame from InputState's snapshot and keeps no state of its
 * own. Keys, buttons and named axes go through InputState's lookups, which give an idle result for
 * what they don't know; text, strokes, pointer and touches are read directly. Returned references
 * and views point into the snapshot, so their contents change with the next one.
 */
#include "platform/input/Input.h"

#include "platform/input/InputState.h"

#include <algorithm>

namespace orvanta::platform {
namespace {

constexpr float kMouseAxisScale = 0.1f;

const InputState::Snapshot& Now() {
    return InputState::Get().Now();
}

}

bool Input::KeyDown(KeyCode key) {
    return InputState::Get().Key(key).down;
}

bool Input::KeyHeld(KeyCode key) {
    return InputState::Get().Key(key).held;
}

bool Input::KeyUp(KeyCode key) {
    return InputState::Get().Key(key).up;
}

bool Input::AnyKeyHeld() {
    return std::ranges::any_of(Now().keys, &InputState::Switch::held) ||
           std::ranges::any_of(Now().buttons, &InputState::Switch::held);
}

bool Input::ShiftHeld() {
    return KeyHeld(KeyCode::LeftShift) || KeyHeld(KeyCode::RightShift);
}

bool Input::ControlHeld() {
    return KeyHeld(KeyCode::LeftControl) || KeyHeld(KeyCode::RightControl);
}

bool Input::AltHeld() {
    return KeyHeld(KeyCode::LeftAlt) || KeyHeld(KeyCode::RightAlt);
}

const std::vector<KeyCode>& Input::KeyStrokes() {
    return Now().strokes;
}

const std::string& Input::TypedText() {
    return Now().text;
}

// With the text "abc" and the offsets {0, 2}, stroke 0 gives an empty view and stroke 1 gives
// "ab". An index past the last stroke also gives an empty view.
std::string_view Input::TextTypedBefore(std::size_t stroke) {
    const std::vector<std::size_t>& before = Now().textBeforeStrokes;
    return std::string_view(Now().text).substr(0, stroke < before.size() ? before[stroke] : 0);
}

bool Input::MouseDown(int button) {
    return InputState::Get().Button(button).down;
}

bool Input::MouseHeld(int button) {
    return InputState::Get().Button(button).held;
}

bool Input::MouseUp(int button) {
    return InputState::Get().Button(button).up;
}

Vector2 Input::MousePosition() {
    return Now().mousePosition;
}

Vector2 Input::ScrollDelta() {
    // The two sources are kept apart in the snapshot so that the wheel axis can leave the touchpad
    // out.
    return Now().wheel + Now().touchpad;
}

float Input::TouchpadScroll() {
    return Now().touchpad.y;
}

const std::vector<Touch>& Input::Touches() {
    return Now().touches;
}

// Only key axes have a ramped value. Other names fall through to RawAxis, so the mouse axes are
// the same in both methods.
float Input::Axis(std::string_view name) {
    const InputState::KeyAxis* axis = InputState::Get().FindAxis(name);
    return axis ? axis->value : RawAxis(name);
}

float Input::RawAxis(std::string_view name) {
    if (name == kMouseXAxis) {
        // A move of 25 pixels to the right reads as 2.5. The value is a distance per frame and
        // isn't limited to 1.
        return Now().mouseDelta.x * kMouseAxisScale;
    }
    if (name == kMouseYAxis) {
        return Now().mouseDelta.y * kMouseAxisScale;
    }
    if (name == kWheelAxis) {
        return Now().wheel.y * kMouseAxisScale;
    }
    const InputState& state = InputState::Get();
    const InputState::KeyAxis* axis = state.FindAxis(name);
    // Gives -1, 0 or 1; keys held for both directions cancel out to 0.
    return axis ? state.Direction(*axis) : 0.0f;
}

// An unknown name gives a switch with nothing set, so all three of these methods answer false.
bool Input::ButtonDown(std::string_view name) {
    return InputState::Get().VirtualButton(name).down;
}

bool Input::ButtonHeld(std::string_view name) {
    return InputState::Get().VirtualButton(name).held;
}

bool Input::ButtonUp(std::string_view name) {
    return InputState::Get().VirtualButton(name).up;
}

}
