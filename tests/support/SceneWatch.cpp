/*
 * Watches a process that plays scenes one after another and ends it, with the scene's description
 * on standard error, when a scene crashes, hangs or passes a ceiling. Begin stores the description
 * and the limits, BetweenFrames checks what the frame loop can read between frames, and a thread
 * in Watch checks time, objects and memory even while a frame is stuck. The mutex guards the
 * limits and flags that both threads use. The description lives in globals instead, because the
 * signal handler and sanitizer hooks must reach it without a lock.
 */
#include "support/SceneWatch.h"

#include "platform/base/Object.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

#include <unistd.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Present only in a process built with a sanitizer.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));
// The sanitizers' allocators keep their own count, which malloc's statistics do not see.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace orvanta {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

/// What the signal handler prints; it may neither allocate nor lock.
std::array<char, 64 * 1024> gDescription;
// Zero means that there is nothing to print, so this length also says whether a scene is being
// played.
std::atomic<std::size_t> gDescriptionLength = 0;
// Indexed by signal number, so each signal in kFatalSignals must be below 32.
std::array<struct sigaction, 32> gFormerActions;

void Write(const char* text, std::size_t length) {
    // A write may take only part of the text, so the rest is tried again until it is out or a
    // write fails.
    while (length > 0) {
        const ssize_t written = write(STDERR_FILENO, text, length);
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void WriteScene(const char* why) {
    // Taking the length and clearing it in one step lets only the first caller print. When Abort
    // has printed, the SIGABRT that follows finds zero here and adds nothing.
    const std::size_t length = gDescriptionLength.exchange(0);
    if (length == 0) {
        return;
    }
    Write(why, std::strlen(why));
    Write(gDescription.data(), length);
    Write("\n", 1);
}

/// What a failure prints from now on.
void Describe(const std::string& description) {
    // Cleared before the copy and set after it, so a signal in between prints nothing rather than
    // a mix of two scenes. Text beyond 64 KiB is cut off.
    gDescriptionLength = 0;
    const std::size_t length = std::min(description.size(), gDescription.size());
    std::memcpy(gDescription.data(), description.data(), length);
    gDescriptionLength = length;
}

[[noreturn]] void Abort(const std::string& why) {
    WriteScene(fmt::format("\n*** {} while playing:\n", why).c_str());
    std::abort();
}

void OnFatalSignal(int signal, siginfo_t*, void*) {
    WriteScene("\n*** The process died of a fatal signal while playing:\n");
    // Back to the handler from before (the sanitizer's, or the default), which sees the same
    // fault again when the instruction is retried, and abort() raises its signal anew.
    sigaction(signal, &gFormerActions[static_cast<std::size_t>(signal)], nullptr);
}

void OnSanitizerDeath() {
    WriteScene("\n*** A sanitizer stopped the process while playing:\n");
}

/// The scheduler tells nobody how many routines it holds, so the watch reads its list as a
/// debugger would: an explicit instantiation may name a private member.
using RoutineList =
    std::vector<std::shared_ptr<platform::RunningRoutine>> platform::RoutineScheduler::*;
// Gets its body from the friend in OpenedList, which exists once the explicit instantiation below
// has been made with the private member.
RoutineList ScheduledRoutines();
template <RoutineList list>
struct OpenedList {
    friend RoutineList ScheduledRoutines() { return list; }
};
template struct OpenedList<&platform::RoutineScheduler::_routines>;

}

#if defined(__SANITIZE_ADDRESS__)
// The undefined-behaviour sanitizer ends the process without the death callback, but calls this
// before each report.
extern "C" void __ubsan_on_report() {
    // Called before each report, but only the first prints the scene, since WriteScene clears the
    // length.
    WriteScene("\n*** A sanitizer found undefined behaviour while playing:\n");
}
#endif

namespace {

void InstallHandlers() {
    // A sanitizer's report, such as a use after free, ends the process without a signal.
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(OnSanitizerDeath);
    }
    // A stack that has run out cannot run the handler; the sanitizers bring a stack of their own.
    stack_t current{};
    // An alternate stack belongs to the thread that sets it, so this serves the thread that
    // constructs the watch. One that is already in place is kept.
    sigaltstack(nullptr, &current);
    if (current.ss_flags & SS_DISABLE) {
        static std::array<std::byte, 256 * 1024> alternate;
        const stack_t stack{.ss_sp = alternate.data(), .ss_flags = 0, .ss_size = alternate.size()};
        sigaltstack(&stack, nullptr);
    }
    for (const int signal : kFatalSignals) {
        struct sigaction action {};
        action.sa_sigaction = OnFatalSignal;
        // SA_ONSTACK makes the handler run on the alternate stack; without it, a stack overflow
        // would leave it no room.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &gFormerActions[static_cast<std::size_t>(signal)]);
    }
}

}

std::size_t SceneWatch::RoutinesWaiting() {
    const auto& routines = platform::RoutineScheduler::Instance().*ScheduledRoutines();
    // Finished routines can still be in the list and are not counted.
    return static_cast<std::size_t>(
        std::ranges::count_if(routines, [](const auto& routine) { return !routine->finished; }));
}

// The deepest nesting over all scenes and the persistent one: a root is at 0, its grandchild at 2.
// The walk keeps its own list rather than recursing, so the runaway nesting it is meant to find
// cannot exhaust the call stack.
int SceneWatch::Depth() {
    std::vector<platform::Scene*> scenes = platform::Scenes::All();
    scenes.push_back(&platform::World::Instance().PersistentScene());
    std::vector<std::pair<const platform::Transform*, int>> open;
    for (const platform::Scene* scene : scenes) {
        for (const platform::SceneObject* root : scene->Roots()) {
            open.emplace_back(&root->GetTransform(), 0);
        }
    }
    int deepest = 0;
    while (!open.empty()) {
        const auto [transform, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        for (const platform::Transform* child : transform->Children()) {
            open.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

std::size_t SceneWatch::HeapInUse() {
    if (__sanitizer_get_current_allocated_bytes) {
        return __sanitizer_get_current_allocated_bytes();
    }
    // What is resident: malloc's own statistics walk its free lists under its lock, which costs a
    // fragmented heap dearly, and a block that was taken but never written costs nothing.
    std::size_t size = 0;
    // The first two numbers in statm are the total and the resident size in pages: 25600 resident
    // pages of 4096 bytes give 100 MiB. If the file cannot be opened or read, the answer is 0.
    std::size_t resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%zu %zu", &size, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

SceneWatch::SceneWatch(std::chrono::milliseconds limit, SceneCeilings ceilings)
    : _limit(limit), _ceilings(ceilings) {
    InstallHandlers();
    _thread = std::thread([this] { Watch(); });
}

SceneWatch::~SceneWatch() {
    {
        const std::lock_guard lock(_mutex);
        _quitting = true;
    }
    _changed.notify_all();
    // The thread has ended before the description is cleared and the former signal actions return,
    // so no verdict of its own can come after that.
    _thread.join();
    End();
    for (const int signal : kFatalSignals) {
        sigaction(signal, &gFormerActions[static_cast<std::size_t>(signal)], nullptr);
    }
}

void SceneWatch::Begin(const std::string& description) {
    const long objects = platform::Object::LiveCount();
    if (_firstObjects < 0) {
        _firstObjects = objects;
    } else if (objects > _firstObjects + _ceilings.leftOver) {
        // The objects were left by scenes that have already ended, so the failure shows the
        // previous description, not the one about to begin. With 100 alive at the first scene and
        // 50 allowed, 150 pass and 151 abort.
        Describe(_previous);
        Abort(
            fmt::format("The scenes leave objects behind ({} alive when the next one begins, "
                        "more than {} above where the first began)",
                        objects, _ceilings.leftOver));
    }
    _previous = description;
    Describe(description);
    {
        const std::lock_guard lock(_mutex);
        _watching = true;
        _deadline = std::chrono::steady_clock::now() + _limit;
        // Objects, heap and routines are limited relative to what exists now, so what earlier
        // scenes left does not count against this one.
        _objectLimit = objects + _ceilings.objects;
        _heapLimit = HeapInUse() + _ceilings.heapBytes;
        _routineLimit = RoutinesWaiting() + _ceilings.routines;
    }
    // Taken after the measurements above, so their time is not charged to the first frame.
    _frameEnded = std::chrono::steady_clock::now();
    _changed.notify_all();
}

void SceneWatch::BetweenFrames() {
    const auto now = std::chrono::steady_clock::now();
    // The exchange stores this moment and gives back the previous one, so a frame runs from one
    // call to the next. The cast drops fractions: 50.9 ms counts as 50.
    const auto frame = std::chrono::duration_cast<std::chrono::milliseconds>(
        now - std::exchange(_frameEnded, now));
    _longestFrame = std::max(_longestFrame, frame);
    std::string why;
    if (frame > _ceilings.frame) {
        why = fmt::format("The app takes {} ms for one frame, more than {} ms", frame.count(),
                          _ceilings.frame.count());
    } else if (const std::size_t routines = RoutinesWaiting(); routines > _routineLimit) {
        why = fmt::format(
            "The app keeps routines without bound ({} waiting, more than {} above where "
            "the scene began)",
            routines, _ceilings.routines);
    } else if (const std::size_t scenes = platform::Scenes::All().size();
               scenes > _ceilings.scenes) {
        why = fmt::format("The app loads scenes without bound ({} at once, more than {})", scenes,
                          _ceilings.scenes);
    } else if (const int depth = Depth(); depth > _ceilings.depth) {
        why = fmt::format("The app nests objects without bound ({} levels deep, more than {})",
                          depth, _ceilings.depth);
    }
    const std::lock_guard lock(_mutex);
    // The reason counts only while a scene is being watched; after End it is dropped.
    if (!why.empty() && _watching) {
        Abort(why);
    }
}

void SceneWatch::End() {
    gDescriptionLength = 0;
    const std::lock_guard lock(_mutex);
    _watching = false;
}

void SceneWatch::Watch() {
    constexpr auto kPeriod = std::chrono::milliseconds(10);
    std::unique_lock lock(_mutex);
    while (!_quitting) {
        // The wait releases the mutex. It has no condition, as waking early only means checking
        // sooner.
        _changed.wait_for(lock, kPeriod);
        if (!_watching) {
            continue;
        }
        const auto deadline = _deadline;
        const long objectLimit = _objectLimit;
        const std::size_t heapLimit = _heapLimit;
        // The frame loop may go on meanwhile, and End the scene.
        lock.unlock();
        std::string why;
        if (std::chrono::steady_clock::now() > deadline) {
            why = fmt::format("The app hangs (still busy after {} s)",
                              std::chrono::duration_cast<std::chrono::seconds>(_limit).count());
        } else if (const long objects = platform::Object::LiveCount(); objects > objectLimit) {
            why = fmt::format(
                "The app makes objects without bound ({} alive, more than {} above where the "
                "scene began)",
                objects, _ceilings.objects);
        } else if (const std::size_t heap = HeapInUse(); heap > heapLimit) {
            why = fmt::format(
                "The app's memory grows without bound ({} MiB in use, more than {} MiB above "
                "where the scene began)",
                heap >> 20, _ceilings.heapBytes >> 20);
        } else if (heap > _ceilings.peakHeapBytes) {
            why = fmt::format("The app holds {} MiB, more than {} MiB", heap >> 20,
                              _ceilings.peakHeapBytes >> 20);
        } else {
            _peakHeap = std::max(_peakHeap.load(), heap);
        }
        lock.lock();
        // The checks ran without the lock, so the scene may have ended or another may have begun.
        // A changed deadline shows that the verdict belongs to an earlier scene, and it is
        // dropped.
        if (!why.empty() && _watching && deadline == _deadline) {
            Abort(why);
        }
    }
}

}
