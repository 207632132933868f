#include "platform/base/Log.h"

#include "platform/base/Event.h"

#include <cstdio>
#include <mutex>

namespace orvanta {

namespace {

struct State {
    std::recursive_mutex mutex;
    Event<const LogMessage&> sinks;
    Log::Echo echo = Log::Echo::Problems;
    bool inSink = false;
};

State& TheLog() {
    static State state;
    return state;
}

void Print(const LogMessage& message) {
    const char* label = message.IsError()                  ? "error: "
                        : message.type == LogType::Warning ? "warning: "
                                                           : "";
    const std::string line = fmt::format("{}{}{}{}\n", label, message.text,
                                         message.trace.empty() ? "" : "\n    in ", message.trace);
    std::fputs(line.c_str(), stderr);
}

}

void Log::Write(LogType type, std::string_view text, std::string_view trace) {
    const LogMessage message{type, std::string(text), std::string(trace)};
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (log.echo == Echo::Everything || (log.echo == Echo::Problems && type != LogType::Log)) {
        Print(message);
    }
    // What a sink logs itself is not fed back to it.
    if (log.inSink) {
        return;
    }
    log.inSink = true;
    try {
        log.sinks.Raise(message);
    } catch (const std::exception& error) {
        Print({LogType::Exception, error.what(), "a log sink"});
    }
    log.inSink = false;
}

void Log::AddSink(const Sink& sink) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().sinks.Add(sink);
}

void Log::RemoveSink(const Sink& sink) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().sinks.Remove(sink);
}

void Log::SetEcho(Echo echo) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().echo = echo;
}

}
