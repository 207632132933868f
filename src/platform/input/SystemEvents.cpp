/*
 * Empties SDL's event queue into InputQueue and passes a quit event to Runtime. PumpSystemEvents
 * polls, Handle branches on the event type, and the small helpers turn scancodes into KeyCode, SDL
 * button numbers into button indices and positions into screen pixels counted from the bottom
 * left. Mouse and finger input stay two separate streams: SDL's synthesis of one from the other is
 * turned off by hints, and events marked as synthesised are dropped as well.
 */
#include "platform/input/SystemEvents.h"

#include "platform/input/InputQueue.h"
#include "platform/scene/Runtime.h"
#include "platform/window/Screen.h"

#include <SDL.h>

#include <unordered_map>

namespace orvanta::platform {
namespace {

// Relies on both enums listing the run in the same unbroken order, and checks no range itself:
// Offset(A, 2) is 97 + 2 = 99, which is C.
KeyCode Offset(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

// Works from the scancode, which is the key's place and not its character, so the user's keyboard
// layout has no effect on the result.
KeyCode ToKeyCode(SDL_Scancode code) {
    using enum KeyCode;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return Offset(A, code - SDL_SCANCODE_A);
    }
    // SDL puts 0 after 9 while KeyCode puts it before 1, so 0 cannot join this run and is looked
    // up in the table.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return Offset(Digit1, code - SDL_SCANCODE_1);
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return Offset(F1, code - SDL_SCANCODE_F1);
    }
    // Built once, on the first key outside the runs. Two entries share Return and two share
    // Escape, so the queue cannot tell those keys apart.
    static const std::unordered_map<SDL_Scancode, KeyCode> kOthers = {
        {SDL_SCANCODE_0, Digit0},
        {SDL_SCANCODE_BACKSPACE, Backspace},
        {SDL_SCANCODE_TAB, Tab},
        {SDL_SCANCODE_RETURN, Return},
        {SDL_SCANCODE_KP_ENTER, Return},
        {SDL_SCANCODE_ESCAPE, Escape},
        {SDL_SCANCODE_AC_BACK, Escape},
        {SDL_SCANCODE_SPACE, Space},
        {SDL_SCANCODE_APOSTROPHE, Quote},
        {SDL_SCANCODE_COMMA, Comma},
        {SDL_SCANCODE_MINUS, Minus},
        {SDL_SCANCODE_PERIOD, Period},
        {SDL_SCANCODE_SLASH, Slash},
        {SDL_SCANCODE_SEMICOLON, Semicolon},
        {SDL_SCANCODE_EQUALS, Equals},
        {SDL_SCANCODE_LEFTBRACKET, LeftBracket},
        {SDL_SCANCODE_BACKSLASH, Backslash},
        {SDL_SCANCODE_RIGHTBRACKET, RightBracket},
        {SDL_SCANCODE_GRAVE, BackQuote},
        {SDL_SCANCODE_DELETE, Delete},
        {SDL_SCANCODE_INSERT, Insert},
        {SDL_SCANCODE_HOME, Home},
        {SDL_SCANCODE_END, End},
        {SDL_SCANCODE_PAGEUP, PageUp},
        {SDL_SCANCODE_PAGEDOWN, PageDown},
        {SDL_SCANCODE_UP, Up},
        {SDL_SCANCODE_DOWN, Down},
        {SDL_SCANCODE_LEFT, Left},
        {SDL_SCANCODE_RIGHT, Right},
        {SDL_SCANCODE_PRINTSCREEN, PrintScreen},
        {SDL_SCANCODE_LSHIFT, LeftShift},
        {SDL_SCANCODE_RSHIFT, RightShift},
        {SDL_SCANCODE_LCTRL, LeftControl},
        {SDL_SCANCODE_RCTRL, RightControl},
        {SDL_SCANCODE_LALT, LeftAlt},
        {SDL_SCANCODE_RALT, RightAlt}};
    const auto found = kOthers.find(code);
    // A key without an entry becomes None, which Handle still puts in the queue.
    return found == kOthers.end() ? None : found->second;
}

// SDL counts left, middle, right from 1, then the extra buttons. Left becomes 0 and the first
// extra button, SDL's 4, becomes 3.
int ToMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_RIGHT:
            return kSecondaryButton;
        case SDL_BUTTON_MIDDLE:
            return kMiddleButton;
        default:
            return button - SDL_BUTTON_LEFT;
    }
}

Vector2 ScreenPixels() {
    return Vector2(Screen::Width(), Screen::Height());
}

// Window points from the top left become pixels from the bottom left.
Vector2 MousePixels(Uint32 windowId, int x, int y) {
    const Vector2 pixels = ScreenPixels();
    glm::ivec2 points(pixels);
    // If the window is already gone, the points keep the screen's pixel size and the scale is 1.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &points.x, &points.y);
    }
    // On a 1600x1200 pixel screen with an 800x600 point window, (100, 50) scales to (200, 100) and
    // then flips to (200, 1100). The lower limit of 1 prevents a division by zero for an empty
    // window.
    const Vector2 point = Vector2(x, y) * (pixels / Vector2(glm::max(points, 1)));
    return {point.x, pixels.y - point.y};
}

// The event's own window is no help: without a display server it names none.
Vector2 TouchPixels(const SDL_TouchFingerEvent& event) {
    // Finger positions are fractions of the surface, so (0.25, 0.25) on 1600x1200 pixels gives
    // (400, 900).
    return Vector2(event.x, 1.0f - event.y) * ScreenPixels();
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports its fingers too, but they are not on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID ||
        SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // Only the three finger types arrive from Handle, so the last branch is the lifted finger.
    if (event.type == SDL_FINGERDOWN) {
        InputQueue::TouchBegin(event.fingerId, TouchPixels(event));
    } else if (event.type == SDL_FINGERMOTION) {
        InputQueue::TouchMove(event.fingerId, TouchPixels(event));
    } else {
        InputQueue::TouchEnd(event.fingerId, TouchPixels(event));
    }
}

void HandleWheel(const SDL_MouseWheelEvent& event) {
    // A touchpad scrolls in fractions of a step, which SDL sums up to the whole steps used here.
    const Vector2 steps(event.x, event.y);
    // Equal values mean whole steps, as from a wheel with notches. A preciseY of 0.3 with a y of 0
    // goes to TouchpadScroll, with zero steps.
    if (steps == Vector2(event.preciseX, event.preciseY)) {
        InputQueue::Wheel(steps);
    } else {
        InputQueue::TouchpadScroll(steps);
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Runtime::RequestQuit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats SDL_KEYDOWN while a key is held, and those repeats are queued too.
            InputQueue::Key(ToKeyCode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            InputQueue::Text(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            // A move made from a touch has already come as a finger event; taking both would count
            // it twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                InputQueue::MouseMove(
                    MousePixels(event.motion.windowID, event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                // The position goes first, so that the button change is queued after the place
                // where it happened.
                InputQueue::MouseMove(
                    MousePixels(event.button.windowID, event.button.x, event.button.y));
                InputQueue::MouseButton(ToMouseButton(event.button.button),
                                        event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            HandleWheel(event.wheel);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        default:
            break;
    }
}

}

void PumpSystemEvents() {
    // The static initialiser runs on the first call only, ahead of the first poll. The second hint
    // is set only if the first was accepted.
    [[maybe_unused]] static const bool synthesisOff =
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0") &&
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_Event event;
    // SDL_PollEvent also gathers new events from the system, so this must run on the thread that
    // set up the video subsystem.
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

}
