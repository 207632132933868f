#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace orvanta {

/// Names the scene that a test is playing when the process dies or hangs on it. A fatal signal,
/// even one from a stack that ran out, prints the scene before the usual report; a scene that runs
/// past its time, or makes objects without bound, is printed and the process aborted, so that CI
/// fails at once instead of running into its own time limit.
class SceneWatch {
public:
    /// A few scenes do a lot before their loops are cut, such as a scene that loads a real scene
    /// again from frame to frame: a fraction of a second, but ten to twenty times as long under a
    /// sanitizer on a busy machine.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    static constexpr std::chrono::seconds kUsualLimit{90};
#else
    static constexpr std::chrono::seconds kUsualLimit{8};
#endif

    explicit SceneWatch(std::chrono::milliseconds limit = kUsualLimit, long objectGrowth = 200'000);
    ~SceneWatch();
    SceneWatch(const SceneWatch&) = delete;
    SceneWatch& operator=(const SceneWatch&) = delete;

    /// Starts the clock for a scene; the description is what a failure prints.
    void Begin(const std::string& description);
    /// Stops the clock; until the next Begin, nothing is printed.
    void End();

private:
    void Watch();

    std::chrono::milliseconds _limit;
    long _objectGrowth;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _watching = false;
    bool _quitting = false;
    std::chrono::steady_clock::time_point _deadline;
    long _objectLimit = 0;
    std::thread _thread;
};

}
