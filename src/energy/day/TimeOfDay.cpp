/*
 * Keeps the minute inside the window and raises the event when the stored minute changes. The hour
 * and limit setters go through SetTime, so they follow the same rule.
 */
#include "energy/day/TimeOfDay.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void TimeOfDay::SetTime(int minute) {
    // With the default window, 1500 becomes 60, 1440 becomes 0, and -30 keeps its sign and is
    // clamped to 0.
    const int time = platform::Clamp(minute % MinutesPerDay, _timeMin, _timeMax);
    if (std::exchange(_time, time) != time) {
        _timeChanged.Raise(time);
    }
}

void TimeOfDay::SetHour(int hour) {
    SetTime(hour % (MinutesPerDay / MinutesPerHour) * MinutesPerHour);
}

void TimeOfDay::SetLimit(int& limit, int minute) {
    if (std::exchange(limit, minute) != minute) {
        SetTime(_time);
    }
}

void TimeOfDay::Describe(platform::TypeBuilder<TimeOfDay>& type) {
    type.Field("_timeMin", &TimeOfDay::_timeMin)
        .Field("_timeMax", &TimeOfDay::_timeMax)
        .Field("_timeChanged", &TimeOfDay::_timeChanged)
        .Property("Time", &TimeOfDay::Time, &TimeOfDay::SetTime)
        .Property("TimeMin", &TimeOfDay::TimeMin, &TimeOfDay::SetTimeMin)
        .Property("TimeMax", &TimeOfDay::TimeMax, &TimeOfDay::SetTimeMax)
        .Handler("SetHour", &TimeOfDay::SetHour);
}

}
