#pragma once

#include "platform/base/Event.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orvanta::platform {

/// The moments of a frame at which the platform's own modules work, in their order.
enum class FrameStage {
    Input,
    // First updates come here.
    /// After the components' hooks of each fixed step.
    FixedStep,
    // Updates come here.
    UiEvents,
    // Routines come here.
    Animation,
    // After-updates come here.
    Layout,
    /// This stage and all after it are left out of a frame that is not drawn.
    Cameras,
    Overlay,
    ImmediateGui,
    // End-of-frame waits come here.
    Present,
    // Deferred destruction and pending scene loads come last.
};

/// The running app: scenes, clock and every RuntimeLocal. There is one at a time; ending it quits
/// the app and leaves nothing behind.
class Runtime {
public:
    struct Options {
        /// The command line without the program's name.
        std::vector<std::string> arguments;
        /// Holds the writable folders when it is not empty.
        std::filesystem::path home;
    };

    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame of that length. It is drawn when asked, and when a routine waits for its end.
    void Step(float seconds, bool draw = true);

    /// Does what comes between two frames: deferred destruction and pending scene loads.
    void Settle();

    /// Calls the quit hooks and destroys all objects. The destructor does so if nobody has.
    void Quit();

    /// An exception from a listener is logged and stops only that listener.
    static Event<>& Stage(FrameStage stage);

    /// Asks the frame loop to end after this frame. Safe in a signal handler. Asked before the
    /// runtime is made, it holds for that runtime; the runtime's end clears it.
    static void RequestQuit();
    static bool QuitRequested();
    /// From the first quit hook on.
    static bool IsQuitting();

    static const std::vector<std::string>& Arguments();

private:
    void RunFrame(float seconds, bool draw);
};

}
