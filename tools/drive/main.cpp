/*
 * Runs the app under a script from the command line and reports the outcome as the exit status.
 * Options are read up to the script's name, and the words after it go to the app. Drive then sets
 * up the app and its services, starts it and plays the script. A failed script and an exception
 * both end in EXIT_FAILURE, the latter with its message on the error stream.
 */
#include "Driver.h"
#include "platform/render/gl/PassClock.h"
#include "platform/scene/AssetSource.h"
#include "platform/services/Opener.h"
#include "platform/services/PasswordStore.h"
#include "platform/window/Screen.h"

#include <csignal>
#include <fstream>
#include <iostream>

namespace {

using namespace orvanta;

constexpr const char* kUsage =
    "usage: orvanta-drive [--size WxH] [--realtime] [--window] [--verbose] [--home DIR]\n"
    "                     [--assets DIR] [--scene NAME] [--pass-times] SCRIPT [app switches]";

// An empty script means that none has been read yet, which is what keeps ReadOptions going.
struct Options {
    platform::WindowOptions window{.offscreen = true};
    platform::Runtime::Options runtime;
    bool realtime = false;
    bool passTimes = false;
    std::string assets;
    std::string scene;
    std::string script;
};

// With "--size 800x600 a.txt --foo", the window becomes 800 by 600, the script is a.txt, and --foo
// is left in the queue for the app.
Options ReadOptions(std::deque<std::string> arguments) {
    // Running out of words shows the usage, whether an option lacks its value or the script is
    // missing.
    const auto take = [&] {
        if (arguments.empty()) {
            throw std::runtime_error(kUsage);
        }
        std::string argument = std::move(arguments.front());
        arguments.pop_front();
        return argument;
    };

    Options options;
    while (options.script.empty()) {
        const std::string argument = take();
        if (argument == "--size") {
            if (std::sscanf(take().c_str(), "%dx%d", &options.window.width,
                            &options.window.height) != 2) {
                throw std::runtime_error(kUsage);
            }
        } else if (argument == "--realtime") {
            options.realtime = true;
        } else if (argument == "--window") {
            options.window.offscreen = false;
        } else if (argument == "--verbose") {
            // Takes effect at once instead of being kept in the options.
            Log::SetEcho(Log::Echo::Everything);
        } else if (argument == "--home") {
            options.runtime.home = take();
        } else if (argument == "--assets") {
            options.assets = take();
        } else if (argument == "--scene") {
            options.scene = take();
        } else if (argument == "--pass-times") {
            // The check for other words with two dashes has to stay below the known options, or it
            // would refuse them too.
            options.passTimes = true;
        } else if (argument.starts_with("--")) {
            throw std::runtime_error(kUsage);
        } else {
            options.script = argument;
        }
    }
    options.runtime.arguments = {arguments.begin(), arguments.end()};
    return options;
}

bool Drive(const Options& options) {
    // A single dash reads the script from standard input, and then it does not matter whether the
    // file could be opened.
    const bool fromInput = options.script == "-";
    std::ifstream file(options.script);
    if (!fromInput && !file) {
        throw std::runtime_error("cannot read " + options.script);
    }

    Application application(options.window, options.runtime);
    platform::Screen::SetResolution(options.window.width, options.window.height);
    // These switches come before Start, so that they already hold for what the app does while
    // starting.
    platform::Opener::StartRecording();
    platform::PasswordStore::UseMemoryOnly();
    platform::PassClock::SetOn(options.passTimes);
    if (!options.assets.empty()) {
        platform::AssetSource::AddPackagedFolder(options.assets);
    }
    // The driver keeps a reference to the application. Declared after it, the driver is destroyed
    // first.
    drive::Driver driver(application, options.realtime);
    application.Start(options.scene);
    const bool passed = driver.Play(fromInput ? std::cin : file, options.script);
    for (const std::string& address : platform::Opener::Recorded()) {
        fmt::print(stderr, "opened {}\n", address);
    }
    return passed;
}

}

int main(int argc, char** argv) {
    // Writing to a pipe whose reader has gone then returns an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return Drive(ReadOptions({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvanta-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
