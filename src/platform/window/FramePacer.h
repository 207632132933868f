#pragma once

#include <chrono>

namespace orvanta::platform {

/// Keeps a frame loop to the target rate and measures its frames.
class FramePacer {
public:
    static constexpr int kDefaultRate = -1;

    /// Frames a second. Anything below 1 stands for the default, which is 60.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
    /// How many refreshes of the display each frame waits for; 0 for none.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    /// Sleeps until the next frame is due, and answers the seconds since the last one.
    float Wait();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
};

}
