#pragma once

#include "content_framework/ContentFrameworkTypes.h"
#include "support/Operated.h"

namespace orvanta {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FrameworkTest : public Operated<> {
protected:
    FrameworkTest() : Operated(RegisterContentFrameworkTypes) {}

    /// Loads a scene with one object, "It", that has these components, and answers its T.
    template <class T>
    T& LoadOne(const std::string& components, const std::string& others = "") {
        Load(R"([{"name": "It", "components": {)" + components + "}}" +
             (others.empty() ? "" : "," + others) + "]");
        return Get<T>("It");
    }

    /// Notes each raising of the event in `trace`, so that the order of several can be compared.
    template <class... Args>
    void Trace(Event<Args...>& event, const char* name) {
        event.Add(nullptr, [this, name](const Args&... args) {
            std::string entry = name;
            (
                [&] {
                    if constexpr (std::is_arithmetic_v<Args>) {
                        entry += fmt::format(" {}", args);
                    }
                }(),
                ...);
            trace.push_back(entry);
        });
    }

    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    static std::ptrdiff_t ListenersOf(const platform::EventBase& event,
                                      const platform::Object& receiver) {
        return std::ranges::count_if(event.CodeListeners(), [&](const platform::Listener& each) {
            return each.Receiver() == &receiver;
        });
    }

    std::vector<std::string> trace;
};

}
