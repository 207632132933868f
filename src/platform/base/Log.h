#pragma once

#include "platform/base/Callback.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace orvanta {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessage {
    LogType type = LogType::Log;
    std::string text;
    /// The component whose hook or routine was running, when known.
    std::string trace;
    /// For an error that a sink receives, the calls that led to it, one a line, innermost first.
    std::string callStack;

    bool IsError() const { return type != LogType::Log && type != LogType::Warning; }
};

/// The platform log. It may be written from any thread; sinks are called on the writer's thread,
/// one at a time and in the order of writing, under the log's own lock, so a sink must not wait
/// for another thread that may log. What a sink logs itself reaches every sink, this one too,
/// once the current message has been handed round; a sink that logs for each message it gets is
/// cut off after a while, with a note on the standard error stream. An error that repeats one of
/// the latest few is not written again but counted, and the count is written at the tenth, the
/// hundredth, the thousandth repeat and so on, so that an error that comes each frame adds a few
/// lines only. A single argument is logged as it stands, several are formatted.
class Log {
public:
    using Sink = Callback<const LogMessage&>;

    static void Write(LogType type, std::string_view text, std::string_view trace = {});

    static void Info(std::string_view text) { Write(LogType::Log, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }

    template <class A, class... Rest>
    static void Info(fmt::format_string<A, Rest...> format, A&& first, Rest&&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class A, class... Rest>
    static void Warning(fmt::format_string<A, Rest...> format, A&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class A, class... Rest>
    static void Error(fmt::format_string<A, Rest...> format, A&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// Forgets the errors written so far, so that the next of each is written in full, as it is
    /// when a runtime starts.
    static void ForgetRepeats();

    static void AddSink(const Sink& sink);
    static void RemoveSink(const Sink& sink);

    /// Which messages are also written to the standard error stream.
    enum class Echo { Nothing, Problems, Everything };
    static void SetEcho(Echo echo);
};

}
