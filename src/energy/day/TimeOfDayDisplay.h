#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Text;
}

/// Shows a minute of the day as two-digit hours and minutes.
class TimeOfDayDisplay final : public platform::Component {
public:
    void HandleTimeChanged(int minuteOfDay);

    static void Describe(platform::TypeBuilder<TimeOfDayDisplay>& type);

private:
    Ref<platform::Text> _textHour;
    Ref<platform::Text> _textMinute;
};

using IntintArgumentEvent = IntIntArgumentEvent;

/// Passes a minute of the day on as hours and minutes.
class MinutesToHourMinutesEvent final : public platform::Component {
public:
    void HandleTimeChanged(int minutesDay);

    static void Describe(platform::TypeBuilder<MinutesToHourMinutesEvent>& type);

private:
    IntintArgumentEvent _timeMinuteHourChanged;
};

}
