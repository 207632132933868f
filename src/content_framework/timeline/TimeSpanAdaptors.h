#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"

#include <chrono>
#include <optional>

namespace orvanta {

struct TimeSpan {
    std::int64_t milliseconds = 0;

    bool operator==(const TimeSpan&) const = default;
};

/// Passes seconds on as a time span.
class ToTimeSpanConverter final : public platform::Component {
public:
    using TimeSpanArgumentEvent = Event<TimeSpan>;

    TimeSpanArgumentEvent& OnTimeSpan() { return _onTimeSpan; }
    /// To the nearest millisecond; absent for what is no number or too large.
    static std::optional<TimeSpan> FloatSecondsToTimeSpan(float seconds);
    void FloatSecondsToTimeSpanEvent(float seconds);

    static void Describe(platform::TypeBuilder<ToTimeSpanConverter>& type);

private:
    TimeSpanArgumentEvent _onTimeSpan;
};

/// Passes a time span on as its parts and as text. Whole days are left out.
class TimeSpanArgumentEventWrapper final : public platform::Component {
public:
    void HandleTimeSpan(TimeSpan span);

    static void Describe(platform::TypeBuilder<TimeSpanArgumentEventWrapper>& type);

private:
    IntArgumentEvent _onSeconds;
    IntArgumentEvent _onMinutes;
    IntArgumentEvent _onHours;
    /// Its arguments are hours, minutes, seconds and milliseconds.
    std::string _sFormat = "{0:D2}:{1:D2}:{2:D2}";
    /// There when scene data gives it, even with no listener; only then is the text made.
    std::optional<StringArgumentEvent> _onFomatedTime;
};

}
