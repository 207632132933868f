/*
 * Pushes SDL finger, mouse and wheel events into SDL's queue and checks what Input makes of them.
 * Frame pumps the queue first and then steps the runtime, so what a test pushed is visible once it
 * returns. Positions go in as SDL gives them, from the top left, and come out in pixels of an 800
 * x 400 screen from the bottom left.
 */
#include "platform/input/SystemEvents.h"

#include "platform/input/Input.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "support/RuntimeTest.h"

#include <SDL2/SDL.h>

namespace orvanta::platform {
namespace {

/// Sends events through SDL's own queue, as a device's driver would.
class SystemEvents : public RuntimeTest {
protected:
    static constexpr SDL_TouchID kScreen = 7;

    SystemEvents() { Screen::SetResolution(800, 400); }

    void Finger(Uint32 type, SDL_FingerID finger, Vector2 share, SDL_TouchID device = kScreen) {
        SDL_Event event{.tfinger = {.type = type,
                                    .touchId = device,
                                    .fingerId = finger,
                                    .x = share.x,
                                    .y = share.y,
                                    .windowID = windowId}};
        // SDL returns 1 for an event it queued, 0 for a filtered one and a negative number on
        // failure.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    void Scroll(int steps, float precise) {
        SDL_Event event{.wheel = {.type = SDL_MOUSEWHEEL, .y = steps, .preciseY = precise}};
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    void Frame() {
        PumpSystemEvents();
        Step();
    }

    // Must stay above windowId, whose initializer reads it: members are built in the order of
    // their declaration.
    Window window{{.offscreen = true}};
    Uint32 windowId = SDL_GetWindowID(window.Native());
};

TEST_F(SystemEvents, FingersBecomeTouchesInPixelsFromTheBottomLeft) {
    // Without a display server, SDL names no window.
    for (const Uint32 id : {windowId, Uint32{0}}) {
        windowId = id;
        Finger(SDL_FINGERDOWN, 4711, {0.25f, 0.25f});
        Finger(SDL_FINGERDOWN, 12, {0.5f, 1});
        Frame();
        ASSERT_EQ(Input::TouchCount(), 2);
        // A quarter of 800 is 200. A quarter down from the top leaves three quarters of 400 below,
        // which is 300.
        EXPECT_EQ(Input::Touches()[0].position, Vector2(200, 300));
        EXPECT_EQ(Input::MousePosition(), Vector2(200, 300));

        Finger(SDL_FINGERUP, 4711, {0.25f, 0.25f});
        Finger(SDL_FINGERMOTION, 12, {0.75f, 0.5f});
        Frame();
        EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
        // From (400, 0) to (600, 200).
        EXPECT_EQ(Input::Touches()[1].delta, Vector2(200, 200));

        Finger(SDL_FINGERUP, 12, {0.75f, 0.5f});
        Frame();
        ASSERT_EQ(Input::TouchCount(), 1);
        // The remaining finger moves up to index 0 but keeps its id 1. The second round expects 1
        // again, so ids are reused once all fingers are up.
        EXPECT_EQ(Input::Touches()[0].fingerId, 1);
        Frame();
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(SystemEvents, TheMouseIsScaledFromWindowPointsToPixels) {
    // The window is now half the resolution each way, so the point (100, 50) is pixel (200, 100)
    // from the top, or 300 from the bottom.
    SDL_SetWindowSize(window.Native(), 400, 200);
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN,
                               .windowID = windowId,
                               .button = SDL_BUTTON_RIGHT,
                               .x = 100,
                               .y = 50}};
    SDL_PushEvent(&press);
    Frame();
    EXPECT_TRUE(Input::MouseDown(kSecondaryButton));
    EXPECT_EQ(Input::MousePosition(), Vector2(200, 300));
}

TEST_F(SystemEvents, WhatSdlMakesUpFromTheOtherDeviceIsIgnored) {
    // SDL marks touches it derives from a mouse with this device, and mouse events it derives from
    // touches with SDL_TOUCH_MOUSEID. Taking them too would count one action twice.
    Finger(SDL_FINGERDOWN, 0, {0.5f, 0.5f}, SDL_MOUSE_TOUCHID);
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN,
                               .which = SDL_TOUCH_MOUSEID,
                               .button = SDL_BUTTON_LEFT}};
    SDL_PushEvent(&press);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::MouseHeld(kPrimaryButton));
}

TEST_F(SystemEvents, AScrollTakesTheWheelsRouteOrTheTouchpadsAndNeverBoth) {
    Scroll(-2, -2);
    Frame();
    // Each wheel step counts 0.1 on the axis.
    EXPECT_FLOAT_EQ(Input::Axis(kWheelAxis), -0.2f);
    EXPECT_EQ(Input::TouchpadScroll(), 0);

    Scroll(0, 0.6f);
    Frame();
    EXPECT_EQ(Input::ScrollDelta(), Vector2());

    // The precise amount differs from the whole step here, and the scroll arrives as the
    // touchpad's, with the whole step as its value.
    Scroll(1, 0.6f);
    Frame();
    EXPECT_EQ(Input::Axis(kWheelAxis), 0);
    EXPECT_EQ(Input::TouchpadScroll(), 1);
    EXPECT_EQ(Input::ScrollDelta(), Vector2(0, 1));
}

}
}
