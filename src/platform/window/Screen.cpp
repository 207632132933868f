/*
 * Answers questions about the screen from SDL when a visible window is open, and from a stored
 * `ScreenState` otherwise. Setters write the state first and then pass the change on to SDL where
 * that applies. An offscreen window counts as no window here, which `VisibleWindow` decides for
 * the other functions.
 */
#include "platform/window/Screen.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <set>
#include <string>

namespace orvanta::platform {

namespace {

struct ScreenState {
    Resolution size{1280, 720, 60};
    bool fullScreen = false;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    std::set<ScreenOrientation> forbidden;
    int sleepTimeout = Screen::kSystemSleepTimeout;
};

ScreenState& State() {
    return RuntimeLocal<ScreenState>();
}

SDL_Window* VisibleWindow() {
    const Window* window = Window::Current();
    return window && !window->IsOffscreen() ? window->Native() : nullptr;
}

// The window replaces the stored width and height with its size in pixels, which can exceed its
// size in screen units on a dense display. The refresh rate stays the stored one.
Resolution Size() {
    Resolution size = State().size;
    if (SDL_Window* window = VisibleWindow()) {
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    }
    return size;
}

/// Desktops ignore this hint; devices that can turn follow it.
void AnnounceOrientations() {
    constexpr std::pair<ScreenOrientation, const char*> kNames[] = {
        {ScreenOrientation::Portrait, "Portrait "},
        {ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown "},
        {ScreenOrientation::LandscapeLeft, "LandscapeLeft "},
        {ScreenOrientation::LandscapeRight, "LandscapeRight "},
    };
    // A fixed orientation allows just itself, whatever is forbidden. Under `AutoRotation` with
    // both portrait ones forbidden, the hint reads "LandscapeLeft LandscapeRight "; the blank
    // after each name separates it from the next.
    const ScreenOrientation wanted = State().orientation;
    std::string allowed;
    for (const auto& [orientation, name] : kNames) {
        if (wanted == orientation ||
            (wanted == ScreenOrientation::AutoRotation && Screen::AutoRotatesTo(orientation))) {
            allowed += name;
        }
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, allowed.c_str());
}

}

int Screen::Width() {
    return Size().width;
}

int Screen::Height() {
    return Size().height;
}

bool Screen::FullScreen() {
    SDL_Window* window = VisibleWindow();
    // The desktop kind of full screen contains the `SDL_WINDOW_FULLSCREEN` bit, so this test finds
    // both kinds.
    return window ? (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0 : State().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
    if (SDL_Window* window = VisibleWindow()) {
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    Resolution& size = State().size;
    // Sizes below 1 are raised, so 0 x -5 is stored as 1 x 1.
    size.width = std::max(width, 1);
    size.height = std::max(height, 1);
    // Full screen is switched before the size is set, so that a window returning to the desktop is
    // already a normal one when it is resized.
    SetFullScreen(fullScreen);
    if (SDL_Window* window = VisibleWindow()) {
        SDL_SetWindowSize(window, size.width, size.height);
    }
}

Resolution Screen::CurrentResolution() {
    SDL_Window* window = VisibleWindow();
    SDL_DisplayMode mode;
    // A failed query leaves `mode` unusable, so the app's own size is answered instead.
    if (!window || SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) {
        return Size();
    }
    return {mode.w, mode.h, mode.refresh_rate};
}

std::vector<Resolution> Screen::Resolutions() {
    SDL_Window* window = VisibleWindow();
    if (!window) {
        return {Size()};
    }
    const int display = SDL_GetWindowDisplayIndex(window);
    std::vector<Resolution> resolutions;
    // SDL lists the modes from largest to smallest, so walking backwards puts the smallest first.
    // A failed count is negative, which skips the loop and answers an empty list.
    for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, index, &mode) == 0) {
            resolutions.push_back({mode.w, mode.h, mode.refresh_rate});
        }
    }
    return resolutions;
}

ScreenOrientation Screen::Orientation() {
    return State().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
    AnnounceOrientations();
}

// Orientations are kept as a set of forbidden ones, so with nothing stored all of them are
// allowed.
bool Screen::AutoRotatesTo(ScreenOrientation orientation) {
    return !State().forbidden.contains(orientation);
}

void Screen::SetAutoRotatesTo(ScreenOrientation orientation, bool allowed) {
    if (allowed) {
        State().forbidden.erase(orientation);
    } else {
        State().forbidden.insert(orientation);
    }
    AnnounceOrientations();
}

int Screen::SleepTimeout() {
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int seconds) {
    State().sleepTimeout = seconds;
    if (!VisibleWindow()) {
        return;
    }
    // SDL can just switch the screen saver off or on, so a timeout such as 30 is stored, but for
    // the display it means the same as `kSystemSleepTimeout`.
    if (seconds == kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}
