/*
 * Turns off the screen's sleep time-out, at the first update or whenever the scene calls the
 * StayAwake handler.
 */
#include "shell/performance/ScreenStayAwake.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/window/Screen.h"

namespace orvanta {

void ScreenStayAwake::StayAwake() {
    // Logged before the change, so the first number is the time-out that was in force until now.
    Log::Info("[ScreenStayAwake.SetSleepTimeout] screen sleep time-out: {} value: {}",
              platform::Screen::SleepTimeout(), platform::Screen::kNeverSleep);
    platform::Screen::SetSleepTimeout(platform::Screen::kNeverSleep);
}

void ScreenStayAwake::Describe(platform::TypeBuilder<ScreenStayAwake>& type) {
    type.Handler("StayAwake", &ScreenStayAwake::StayAwake);
}

}
