#pragma once

#include "core/log/CustomLog.h"

namespace orvanta {

/// The console's view of one log channel: its colour, counts and filters.
class ConsoleWindowChannel {
public:
    static constexpr orvanta::Color kDefaultColor{0.705f, 0.705f, 0.705f};

    /// The count and the filter of the messages of one severity.
    struct Group {
        int& count;
        bool& shown;
    };

    explicit ConsoleWindowChannel(orvanta::LogChannel* channel);

    orvanta::LogChannel* LogChannel() const { return _logChannel; }
    std::string Name() const;
    orvanta::Color Color() const { return _color; }
    void SetColor(orvanta::Color color) { _color = color; }

    /// Anything but an error or a warning counts as a plain message.
    Group GroupOf(LogType type);
    /// Assertions and exceptions pass every filter of an active channel.
    bool Shows(LogType type);
    void ResetCount();

    /// A light colour that depends only on the name and the shift.
    static orvanta::Color StringValuesToColor(std::string_view name, int colorShift);

    /// Whether the channel's messages are listed at all.
    bool Active() const { return _bActive; }
    void SetActive(bool active) { _bActive = active; }

private:
    orvanta::LogChannel* _logChannel;
    bool _bActive = true;
    bool _bShowLog = true;
    bool _bShowWarnings = true;
    bool _bShowErrors = true;
    int _iLogCount = 0;
    int _iWarningCount = 0;
    int _iErrorCount = 0;
    orvanta::Color _color = kDefaultColor;
};

/// The console's view of one stored message.
class ConsoleWindowLog {
public:
    using Item = std::shared_ptr<const CustomLog::LogItem>;

    ConsoleWindowLog(Item item, ConsoleWindowChannel* channel, std::int64_t place);

    const Item& LogItem() const { return _logItem; }
    /// The view it was counted under, if any.
    ConsoleWindowChannel* Channel() const { return _windowChannel; }
    /// Where it stands in the console's list since that was last emptied, counting the entries
    /// that have been dropped from its front. No two entries of one list share it.
    std::int64_t Place() const { return _iPlace; }
    /// The message, or only its first line with "..." below it.
    std::string ShortText() const;

    /// The first line and "..." when a line feed follows the first character, else nothing.
    static OptionalText CreateShortText(const std::string& message);

private:
    OptionalText _sLogShort;
    Item _logItem;
    ConsoleWindowChannel* _windowChannel;
    std::int64_t _iPlace;
};

}
