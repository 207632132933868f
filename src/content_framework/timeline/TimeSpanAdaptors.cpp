/*
 * Turns a number of seconds into a time span, and a time span into clock parts and text. Each
 * component takes its input in a handler and passes the result on through events. Input that has
 * no valid span stops at the converter, and a format that cannot be filled is logged.
 */
#include "content_framework/timeline/TimeSpanAdaptors.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"

namespace orvanta {

using namespace std::chrono_literals;

std::optional<TimeSpan> ToTimeSpanConverter::FloatSecondsToTimeSpan(float seconds) {
    constexpr double kLongestSeconds = 9.2e11;
    // The test is negated so that NaN, which fails every comparison, is turned away together with
    // infinities and large values. Below the limit the result stays under 9.2e14 milliseconds,
    // which fits 64 bits.
    if (!(std::abs(seconds) < kLongestSeconds)) {
        return std::nullopt;
    }
    // 1s / 1ms is the plain number 1000. Working in double keeps digits that a float product would
    // round off; 1.5 gives 1500, and halves round away from zero.
    return TimeSpan{std::llround(static_cast<double>(seconds) * (1s / 1ms))};
}

// For input without a span nothing is raised, so listeners are not told of it.
void ToTimeSpanConverter::FloatSecondsToTimeSpanEvent(float seconds) {
    if (const std::optional<TimeSpan> span = FloatSecondsToTimeSpan(seconds)) {
        _onTimeSpan.Raise(*span);
    }
}

void TimeSpanArgumentEventWrapper::HandleTimeSpan(TimeSpan span) {
    const std::chrono::milliseconds length(span.milliseconds);
    // Each remainder drops the larger units before the division: 93784005 ms, which is 1 day
    // 2:03:04.005, gives 2, 3 and 4. A negative span gives parts that are negative or zero.
    const auto hours = static_cast<int>(length % 24h / 1h);
    const auto minutes = static_cast<int>(length % 1h / 1min);
    const auto seconds = static_cast<int>(length % 1min / 1s);
    _onSeconds.Raise(seconds);
    _onMinutes.Raise(minutes);
    _onHours.Raise(hours);
    if (!_onFomatedTime) {
        return;
    }
    // The format can come from scene data, so a bad one must not escape to the caller. The number
    // events have already gone out by then.
    try {
        _onFomatedTime->Raise(platform::Culture::Current().Fill(_sFormat, hours, minutes, seconds,
                                                                length % 1s / 1ms));
    } catch (const platform::FormatError& error) {
        Log::Error("[TimeSpanArgumentEventWrapper.HandleTimeSpan] Exception: {}", error.what());
    }
}

void ToTimeSpanConverter::Describe(platform::TypeBuilder<ToTimeSpanConverter>& type) {
    type.Field("_onTimeSpan", &ToTimeSpanConverter::_onTimeSpan)
        .Handler("FloatSecondsToTimeSpanEvent", &ToTimeSpanConverter::FloatSecondsToTimeSpanEvent);
}

void TimeSpanArgumentEventWrapper::Describe(
    platform::TypeBuilder<TimeSpanArgumentEventWrapper>& type) {
    using Self = TimeSpanArgumentEventWrapper;
    type.Field("_onSeconds", &Self::_onSeconds)
        .Field("_onMinutes", &Self::_onMinutes)
        .Field("_onHours", &Self::_onHours)
        .Field("_sFormat", &Self::_sFormat)
        .Field("_onFomatedTime", &Self::_onFomatedTime)
        .Handler("HandleTimeSpan", &Self::HandleTimeSpan);
}

}
