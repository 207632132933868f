/*
 * Runs the resolution change as a routine; the two-frame wait and the final callback happen even
 * when neither flag is set, and the position arguments go unused.
 */
#include "core/application/WindowHelper.h"

#include "platform/window/Screen.h"

namespace orvanta {

Routine WindowHelper::SetWindowMonitorRoutine(int, int, int width, int height, bool exitFullscreen,
                                              bool enterFullscreen, Callback<> callbackDone) {
    if (exitFullscreen) {
        platform::Screen::SetResolution(width, height, false);
    }
    co_await NextFrame();
    co_await NextFrame();
    if (enterFullscreen) {
        platform::Screen::SetResolution(width, height, true);
    }
    callbackDone();
}

}
