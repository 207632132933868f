#include "support/SceneWatch.h"

#include "platform/base/Object.h"

#include <unistd.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

// Present only in a process built with a sanitizer.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace orvanta {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

/// What the signal handler prints; it may neither allocate nor lock.
std::array<char, 64 * 1024> gDescription;
std::atomic<std::size_t> gDescriptionLength = 0;
std::array<struct sigaction, 32> gFormerActions;

void Write(const char* text, std::size_t length) {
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
    const std::size_t length = gDescriptionLength.exchange(0);
    if (length == 0) {
        return;
    }
    Write(why, std::strlen(why));
    Write(gDescription.data(), length);
    Write("\n", 1);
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

void InstallHandlers() {
    // A sanitizer's report, such as a use after free, ends the process without a signal.
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(OnSanitizerDeath);
    }
    // A stack that has run out cannot run the handler; the sanitizers bring a stack of their own.
    stack_t current{};
    sigaltstack(nullptr, &current);
    if (current.ss_flags & SS_DISABLE) {
        static std::array<std::byte, 256 * 1024> alternate;
        const stack_t stack{.ss_sp = alternate.data(), .ss_flags = 0, .ss_size = alternate.size()};
        sigaltstack(&stack, nullptr);
    }
    for (const int signal : kFatalSignals) {
        struct sigaction action {};
        action.sa_sigaction = OnFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &gFormerActions[static_cast<std::size_t>(signal)]);
    }
}

}

SceneWatch::SceneWatch(std::chrono::milliseconds limit, long objectGrowth)
    : _limit(limit), _objectGrowth(objectGrowth) {
    InstallHandlers();
    _thread = std::thread([this] { Watch(); });
}

SceneWatch::~SceneWatch() {
    {
        const std::lock_guard lock(_mutex);
        _quitting = true;
    }
    _changed.notify_all();
    _thread.join();
    End();
    for (const int signal : kFatalSignals) {
        sigaction(signal, &gFormerActions[static_cast<std::size_t>(signal)], nullptr);
    }
}

void SceneWatch::Begin(const std::string& description) {
    gDescriptionLength = 0;
    const std::size_t length = std::min(description.size(), gDescription.size());
    std::memcpy(gDescription.data(), description.data(), length);
    gDescriptionLength = length;
    {
        const std::lock_guard lock(_mutex);
        _watching = true;
        _deadline = std::chrono::steady_clock::now() + _limit;
        _objectLimit = platform::Object::LiveCount() + _objectGrowth;
    }
    _changed.notify_all();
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
        _changed.wait_for(lock, kPeriod);
        if (!_watching) {
            continue;
        }
        const char* why = nullptr;
        if (std::chrono::steady_clock::now() > _deadline) {
            why = "\n*** The app hangs (still busy after the time limit) while playing:\n";
        } else if (platform::Object::LiveCount() > _objectLimit) {
            why = "\n*** The app makes objects without bound while playing:\n";
        }
        if (why) {
            WriteScene(why);
            std::abort();
        }
    }
}

}
