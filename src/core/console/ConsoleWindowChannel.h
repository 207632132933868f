#pragma once

#include "core/log/CustomLog.h"

namespace orvanta {

/// The console's view of one log channel: its colour, counts and filters.
class ConsoleWindowChannel {
public:
    static constexpr orvanta::Color kDefaultColor{0.705f, 0.705f, 0.705f};

    /// The messages of one severity.
    struct Group {
        int count = 0;
        bool shown = true;
    };

    explicit ConsoleWindowChannel(orvanta::LogChannel* channel);

    orvanta::LogChannel* LogChannel() const { return _logChannel; }
    std::string Name() const;
    orvanta::Color Color() const { return _color; }
    void SetColor(orvanta::Color color) { _color = color; }

    /// Anything but an error or a warning counts as a plain message.
    Group& GroupOf(LogType type);
    /// Assertions and exceptions pass every filter of an active channel.
    bool Shows(LogType type);
    void ResetCount();

    /// A light colour that depends only on the name and the shift.
    static orvanta::Color StringValuesToColor(std::string_view name, int colorShift);

    bool active = true;

private:
    orvanta::LogChannel* _logChannel;
    orvanta::Color _color = kDefaultColor;
    Group _logs;
    Group _warnings;
    Group _errors;
};

/// The console's view of one stored message.
struct ConsoleWindowLog {
    std::shared_ptr<const CustomLog::LogItem> LogItem;
    ConsoleWindowChannel* Channel = nullptr;

    /// The first line, with "..." below it when there are more.
    std::string ShortText() const;
};

}
