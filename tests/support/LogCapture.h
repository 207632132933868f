#pragma once

#include "platform/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace orvanta {

/// Collects what is logged while it lives, and keeps it off the terminal.
class LogCapture final : public platform::Object {
public:
    LogCapture();
    ~LogCapture() override;

    /// How many messages of any type contain the text.
    int Count(std::string_view text) const;
    std::vector<std::string> Warnings() const;
    /// The errors since the last call. The log forgets them, so that the next of each is written
    /// in full, not counted as a repeat.
    std::vector<std::string> TakeErrors();

private:
    void Add(const LogMessage& message);

    mutable std::mutex _mutex;
    std::vector<LogMessage> _messages;
    std::vector<std::string> _errors;
};

}
