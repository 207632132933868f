#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvanta::platform {

/// Measures where a frame's time goes. While switched on, each pass waits for the drawing before
/// and after it, which slows the frame but charges every pass with its own work. Times are
/// exclusive: a pass that runs inside another is not counted in the outer one.
class PassClock {
public:
    /// Starts a pass; it ends with the object. Costs nothing while the clock is off, and an empty
    /// name starts none.
    explicit PassClock(std::string_view pass);
    PassClock(const PassClock&) = delete;
    PassClock& operator=(const PassClock&) = delete;
    ~PassClock();

    static bool IsOn();
    static void SetOn(bool on);
    /// Milliseconds by pass since the last call.
    static std::map<std::string, double> Take();

private:
    bool _counts;
};

}
