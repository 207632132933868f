/*
 * Stores the wanted frame rate and swap interval, and sleeps between frames to hold that rate.
 */
#include "platform/window/FramePacer.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/window/Window.h"

#include <SDL.h>

#include <thread>

namespace orvanta::platform {

namespace {

constexpr int kUsualRate = 60;
/// Lets a display that refreshes at the target rate set the pace, instead of racing it.
constexpr double kEarlyShare = 0.98;

struct Pace {
    int rate = FramePacer::kDefaultRate;
    int vSyncCount = 1;
};

}

int FramePacer::TargetFrameRate() {
    return RuntimeLocal<Pace>().rate;
}

void FramePacer::SetTargetFrameRate(int rate) {
    RuntimeLocal<Pace>().rate = rate;
}

int FramePacer::VSyncCount() {
    return RuntimeLocal<Pace>().vSyncCount;
}

// The count is stored in either case, but reaches SDL only while a visible window is open.
void FramePacer::SetVSyncCount(int count) {
    RuntimeLocal<Pace>().vSyncCount = count;
    if (Window::Current() && !Window::Current()->IsOffscreen()) {
        SDL_GL_SetSwapInterval(count);
    }
}

float FramePacer::Wait() {
    const int rate = TargetFrameRate() > 0 ? TargetFrameRate() : kUsualRate;
    // At 60 frames a second this waits until 16.33 ms after the last wake-up, not 16.67. A late
    // frame is not made up for, since `_last` becomes the actual time of waking.
    std::this_thread::sleep_until(_last + std::chrono::duration<double>(kEarlyShare / rate));
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

}
