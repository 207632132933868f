#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

#include <fmt/format.h>

namespace orvanta {

/// How far one scene may grow the process beyond what it was when the scene began. A small
/// scene needs a tiny part of each; a loop that doubles its work meets them within frames.
struct SceneCeilings {
    long objects = 200'000;
    std::size_t heapBytes = std::size_t{1} << 30;
    /// Routines started and not yet finished.
    std::size_t routines = 20'000;
    /// Scenes loaded at once.
    std::size_t scenes = 200;
    /// Levels of objects below a root: a copy that holds its own copier nests one level deeper
    /// each time, however slowly, until the stack runs out in whatever walks the hierarchy.
    int depth = 24;
    /// Objects alive when a scene begins, beyond those when the first one began: what scenes left
    /// in the persistent scene, once a test has replaced the scenes they loaded with an empty one.
    long leftOver = 50'000;
    /// The longest time from one frame's end to the next: frames take tens of milliseconds, a
    /// list that each item walks whole takes seconds once content makes it long.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    std::chrono::milliseconds frame{30'000};
#else
    std::chrono::milliseconds frame{3'000};
#endif
    /// The most that the process may hold at any moment: the app's peak is about 300 MB, and
    /// content that allocates what it likes reaches gigabytes.
    std::size_t peakHeapBytes = std::size_t{2} << 30;
};

/// Names the scene that a test is playing when the process dies or hangs on it. A fatal signal,
/// even one from a stack that ran out, prints the scene before the usual report; a scene that runs
/// past its time, or grows past a ceiling, is printed and the process aborted, so that CI fails at
/// once instead of running into its own time limit or out of memory.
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

    explicit SceneWatch(std::chrono::milliseconds limit = kUsualLimit, SceneCeilings ceilings = {});
    ~SceneWatch();
    SceneWatch(const SceneWatch&) = delete;
    SceneWatch& operator=(const SceneWatch&) = delete;

    /// Starts the clock for a scene; the description is what a failure prints.
    void Begin(const std::string& description);
    /// Between two frames: checks what only the frame loop's own thread may read, the routines
    /// and the scenes. Objects and the heap are watched all the time, even inside a frame that
    /// never ends.
    void BetweenFrames();
    /// Stops the clock; until the next Begin, nothing is printed.
    void End();

    /// The levels of the deepest object below a root, in the running app.
    static int Depth();
    /// Routines started and not yet finished, in the running app.
    static std::size_t RoutinesWaiting();
    /// Bytes that the process has allocated and not yet freed.
    static std::size_t HeapInUse();

    /// The longest frame, and the most the process held, since the watch was made.
    std::chrono::milliseconds LongestFrame() const {
        return _longestFrame;
    }
    std::size_t PeakHeap() const {
        return _peakHeap;
    }

private:
    void Watch();

    std::chrono::milliseconds _limit;
    SceneCeilings _ceilings;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _watching = false;
    bool _quitting = false;
    std::chrono::steady_clock::time_point _deadline;
    long _objectLimit = 0;
    std::size_t _heapLimit = 0;
    std::size_t _routineLimit = 0;
    long _firstObjects = -1;
    std::chrono::steady_clock::time_point _frameEnded;
    std::chrono::milliseconds _longestFrame{0};
    std::atomic<std::size_t> _peakHeap = 0;
    std::string _previous;
    std::thread _thread;
};

/// The app's quit after the last scene of a round is part of that scene too, and is watched as one.
template <class Test>
void WatchTheQuit(SceneWatch& watch, Test& test, unsigned lastSeed) {
    watch.Begin(fmt::format("the quit after the scene of seed {}", lastSeed));
    test.runtime.reset();
    watch.End();
    test.log.TakeErrors();
}

}
