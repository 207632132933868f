/*
 * Reads the system clock or a frozen time and adds what Advance has built up. All of it rests on
 * one ClockState from RuntimeLocal, and while that is frozen the device's time zone is not
 * consulted.
 */
#include "platform/services/WallClock.h"

#include <ctime>

#include "platform/base/RuntimeLocal.h"

namespace orvanta::platform {
namespace {

struct ClockState {
    std::optional<DateTime> frozen;
    bool frozenDaylightSaving = false;
    DateTime::Duration advanced{};
};

std::tm LocalFields(DateTime utc) {
    const std::time_t seconds = utc.UnixSeconds();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

}

DateTime WallClock::UtcNow() {
    const auto& state = RuntimeLocal<ClockState>();
    const auto real = std::chrono::system_clock::now().time_since_epoch();
    return state.frozen.value_or(DateTime() + std::chrono::floor<DateTime::Duration>(real)) +
           state.advanced;
}

DateTime WallClock::ToLocal(DateTime utc) {
    if (RuntimeLocal<ClockState>().frozen) {
        return utc;
    }
    // The offset is the one in force at that instant, in seconds east of UTC: two hours ahead adds
    // 7200.
    return utc + std::chrono::seconds(LocalFields(utc).tm_gmtoff);
}

bool WallClock::IsDaylightSavingNow() {
    const auto& state = RuntimeLocal<ClockState>();
    // A negative tm_isdst means unknown and counts as no daylight saving.
    return state.frozen ? state.frozenDaylightSaving : LocalFields(UtcNow()).tm_isdst > 0;
}

void WallClock::Freeze(DateTime now, bool daylightSaving) {
    // Replaces the whole state, so earlier advances are dropped.
    RuntimeLocal<ClockState>() = {now, daylightSaving, {}};
}

void WallClock::Advance(DateTime::Duration duration) {
    RuntimeLocal<ClockState>().advanced += duration;
}

}
