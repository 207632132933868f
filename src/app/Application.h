#pragma once

#include "platform/scene/Runtime.h"
#include "platform/window/Window.h"

namespace orvanta {

/// The whole app in a window, ready for its first frame. Whoever holds it runs the frames.
class Application {
public:
    /// Throws std::runtime_error when there is no usable graphics context.
    Application(const platform::WindowOptions& window, platform::Runtime::Options runtime);

    /// Runs the start-up hooks and asks for the first scene, or for the one that is named.
    void Start(std::string_view scene = {});
    void Frame(float seconds, bool draw = true);
    /// Runs paced frames until the app is asked to quit.
    void Run();

private:
    // In this order, so that the context outlasts everything that was drawn with it.
    platform::Window _window;
    platform::Runtime _runtime;
};

}
