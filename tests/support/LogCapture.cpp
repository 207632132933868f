/*
 * Registers itself as a sink of the log while it lives and keeps all messages in one list and the
 * errors, with their traces, in another. One mutex guards both, since messages may arrive from
 * several threads.
 */
#include "support/LogCapture.h"

namespace orvanta {

LogCapture::LogCapture() {
    // Otherwise a message already logged before this capture could count as a repeat.
    Log::ForgetRepeats();
    Log::SetEcho(Log::Echo::Nothing);
    Log::AddSink({this, &LogCapture::Add});
}

LogCapture::~LogCapture() {
    Log::RemoveSink({this, &LogCapture::Add});
    Log::SetEcho(Log::Echo::Problems);
}

int LogCapture::Count(std::string_view text) const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_messages, [&](const LogMessage& message) {
        return message.text.find(text) != std::string::npos;
    }));
}

std::vector<std::string> LogCapture::Warnings() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> warnings;
    for (const LogMessage& message : _messages) {
        if (message.type == LogType::Warning) {
            warnings.push_back(message.text);
        }
    }
    return warnings;
}

std::vector<std::string> LogCapture::TakeErrors() {
    // Not under the lock, which the log's writers take after the log's own.
    Log::ForgetRepeats();
    const std::lock_guard lock(_mutex);
    // Empties only the list of errors; `_messages` keeps them, so Count still finds them.
    return std::exchange(_errors, {});
}

void LogCapture::Add(const LogMessage& message) {
    const std::lock_guard lock(_mutex);
    _messages.push_back(message);
    if (message.IsError()) {
        _errors.push_back(message.trace.empty() ? message.text
                                                : message.text + " in " + message.trace);
    }
}

}
