/*
 * Charges time to a stack of open passes. Both opening and closing a pass first settle the time
 * since the last mark, so an outer pass collects only the stretches around its inner ones.
 */
#include "platform/render/gl/PassClock.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/render/Graphics.h"

#include <chrono>
#include <vector>

namespace orvanta::platform {

namespace {

using Clock = std::chrono::steady_clock;

struct Passes {
    bool on = false;
    std::vector<std::string> open;
    Clock::time_point mark;
    std::map<std::string, double> totals;

    /// Charges the time since the last mark to the innermost open pass.
    void Charge() {
        Graphics::Finish();
        const Clock::time_point now = Clock::now();
        if (!open.empty()) {
            // If one pass runs from 0 to 9 ms and another inside it from 2 to 5, the outer gets 2
            // + 4 and the inner 3.
            totals[open.back()] += std::chrono::duration<double, std::milli>(now - mark).count();
        }
        mark = now;
    }
};

}

PassClock::PassClock(std::string_view pass) : _counts(!pass.empty() && RuntimeLocal<Passes>().on) {
    // The answer is kept, so that switching the clock during a pass cannot unbalance the stack.
    if (_counts) {
        Passes& passes = RuntimeLocal<Passes>();
        passes.Charge();
        passes.open.emplace_back(pass);
    }
}

PassClock::~PassClock() {
    if (_counts) {
        Passes& passes = RuntimeLocal<Passes>();
        passes.Charge();
        passes.open.pop_back();
    }
}

bool PassClock::IsOn() {
    return RuntimeLocal<Passes>().on;
}

void PassClock::SetOn(bool on) {
    RuntimeLocal<Passes>().on = on;
}

std::map<std::string, double> PassClock::Take() {
    return std::exchange(RuntimeLocal<Passes>().totals, {});
}

}
