/*
 * Wraps each event in the matching InputState change and appends it to the one queue, which keeps
 * the order across devices. Nothing is visible through Input until a snapshot applies the change.
 */
#include "platform/input/InputQueue.h"

#include "platform/input/InputState.h"

namespace orvanta::platform {

void InputQueue::Key(KeyCode key, bool down) {
    InputState::Get().Enqueue(InputState::KeyChange{key, down});
}

void InputQueue::Text(std::string text) {
    InputState::Get().Enqueue(std::move(text));
}

void InputQueue::MouseMove(Vector2 position) {
    InputState::Get().Enqueue(InputState::MouseMotion{position});
}

void InputQueue::MouseButton(int button, bool down) {
    InputState::Get().Enqueue(InputState::ButtonChange{button, down});
}

void InputQueue::Wheel(Vector2 steps) {
    InputState::Get().Enqueue(InputState::Scroll{steps, false});
}

// Differs from Wheel only in the flag, which picks the sum that the steps are added to.
void InputQueue::TouchpadScroll(Vector2 steps) {
    InputState::Get().Enqueue(InputState::Scroll{steps, true});
}

void InputQueue::TouchBegin(long finger, Vector2 position) {
    InputState::Get().Enqueue(InputState::TouchChange{finger, TouchPhase::Began, position});
}

void InputQueue::TouchMove(long finger, Vector2 position) {
    InputState::Get().Enqueue(InputState::TouchChange{finger, TouchPhase::Moved, position});
}

void InputQueue::TouchEnd(long finger, Vector2 position) {
    InputState::Get().Enqueue(InputState::TouchChange{finger, TouchPhase::Ended, position});
}

// The position is left empty, so the touch ends where it was last seen.
void InputQueue::TouchCancel(long finger) {
    InputState::Get().Enqueue(InputState::TouchChange{finger, TouchPhase::Cancelled, {}});
}

// A change that was held back for a later frame still counts as queued.
bool InputQueue::IsEmpty() {
    return InputState::Get().IsIdle();
}

}
