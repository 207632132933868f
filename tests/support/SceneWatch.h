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
    explicit SceneWatch(std::chrono::milliseconds limit = std::chrono::seconds(8),
                        long objectGrowth = 200'000);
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
