#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// The energy day's clock: a minute of the day, kept inside a window.
class TimeOfDay final : public platform::Component {
public:
    static constexpr int MinutesPerHour = 60;
    static constexpr int MinutesPerDay = 1440;
    static constexpr float MinutesPerDayInv = 1.0f / MinutesPerDay;

    /// For the keys of curves over hours and for look-ups in them, which have to round alike.
    static float ToHours(float minutes) { return minutes / MinutesPerHour; }

    /// The largest int until it has been set.
    int Time() const { return _time; }
    bool IsSet() const { return _time != platform::kLargestInt; }
    /// Wraps whole days off, keeping the sign, and then clamps to the window.
    void SetTime(int minute);
    void SetHour(int hour);

    int TimeMin() const { return _timeMin; }
    void SetTimeMin(int minute) { SetLimit(_timeMin, minute); }
    int TimeMax() const { return _timeMax; }
    void SetTimeMax(int minute) { SetLimit(_timeMax, minute); }

    IntArgumentEvent& TimeChanged() { return _timeChanged; }

    static void Describe(platform::TypeBuilder<TimeOfDay>& type);

private:
    void SetLimit(int& limit, int minute);

    int _timeMin = 0;
    int _timeMax = MinutesPerDay;
    IntArgumentEvent _timeChanged;
    int _time = platform::kLargestInt;
};

}
