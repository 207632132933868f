#include "platform/base/Log.h"

#include "platform/base/CallStack.h"
#include "platform/base/Event.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

namespace orvanta {

namespace {

/// How many messages that sinks log may follow one message before the rest are dropped.
constexpr int kMaxMessagesFromSinks = 100;

/// The latest errors, so that one that repeats is written once and then its count now and then.
class Repeats {
public:
    /// Whether to write the error: the first time, and with its count at the tenth repeat, the
    /// hundredth and so on.
    bool Pass(LogMessage& message) {
        const auto seen = std::ranges::find_if(_latest, [&](const Seen& each) {
            return each.type == message.type && each.text == message.text &&
                   each.trace == message.trace;
        });
        if (seen == _latest.end()) {
            if (_latest.size() == kKept) {
                _latest.pop_back();
            }
            _latest.push_front({message.type, message.text, message.trace});
            return true;
        }
        std::rotate(_latest.begin(), seen, std::next(seen));
        Seen& latest = _latest.front();
        if (++latest.count < 10 * latest.told) {
            return false;
        }
        latest.told = latest.count;
        message.text = fmt::format("{} ({} times so far)", message.text, latest.count);
        return true;
    }

    void Clear() { _latest.clear(); }

private:
    static constexpr std::size_t kKept = 16;

    struct Seen {
        LogType type;
        std::string text;
        std::string trace;
        std::int64_t count = 1;
        /// The count when it was last written.
        std::int64_t told = 1;
    };

    /// The latest first.
    std::deque<Seen> _latest;
};

struct State {
    std::recursive_mutex mutex;
    Event<const LogMessage&> sinks;
    std::atomic<bool> hasSinks = false;
    Log::Echo echo = Log::Echo::Problems;
    bool inSink = false;
    /// What sinks logged while handling a message, for them to handle next.
    std::deque<LogMessage> fromSinks;
    Repeats repeats;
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

void HandToSinks(State& log, const LogMessage& message) {
    try {
        log.sinks.Raise(message);
    } catch (const std::exception& error) {
        Print({LogType::Exception, error.what(), "a log sink"});
    }
}

/// The calls that led to the write, less those of the log itself.
std::string CallStackOfWrite() {
    std::vector<platform::CallFrame> frames = platform::CurrentCallStack(0);
    const auto outside = std::ranges::find_if(frames, [](const platform::CallFrame& frame) {
        return !frame.function.starts_with("orvanta::Log::");
    });
    std::string text;
    for (auto frame = outside; frame != frames.end(); ++frame) {
        text += platform::DescribeCallFrame(*frame);
    }
    return text;
}

}

void Log::Write(LogType type, std::string_view text, std::string_view trace) {
    LogMessage message{type, std::string(text), std::string(trace)};
    State& log = TheLog();
    // Read before the lock, which a call stack need not wait for.
    if (message.IsError() && log.hasSinks) {
        message.callStack = CallStackOfWrite();
    }
    const std::lock_guard lock(log.mutex);
    if (message.IsError() && !log.repeats.Pass(message)) {
        return;
    }
    if (log.echo == Echo::Everything || (log.echo == Echo::Problems && type != LogType::Log)) {
        Print(message);
    }
    if (log.inSink) {
        log.fromSinks.push_back(std::move(message));
        return;
    }
    log.inSink = true;
    HandToSinks(log, message);
    int handed = 0;
    while (!log.fromSinks.empty() && handed < kMaxMessagesFromSinks) {
        const LogMessage next = std::move(log.fromSinks.front());
        log.fromSinks.pop_front();
        HandToSinks(log, next);
        ++handed;
    }
    if (!log.fromSinks.empty()) {
        Print({LogType::Warning,
               fmt::format("{} messages that log sinks wrote were dropped, as they went on "
                           "logging for each message",
                           log.fromSinks.size()),
               "a log sink"});
        log.fromSinks.clear();
    }
    log.inSink = false;
}

void Log::ForgetRepeats() {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().repeats.Clear();
}

void Log::AddSink(const Sink& sink) {
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    log.sinks.Add(sink);
    log.hasSinks = log.sinks.HasListeners();
}

void Log::RemoveSink(const Sink& sink) {
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    log.sinks.Remove(sink);
    log.hasSinks = log.sinks.HasListeners();
}

void Log::SetEcho(Echo echo) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().echo = echo;
}

}
