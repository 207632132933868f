#include "energy/day/TimeOfDayDisplay.h"

#include "energy/day/TimeOfDay.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/text/Text.h"

namespace orvanta {

void TimeOfDayDisplay::HandleTimeChanged(int minuteOfDay) {
    if (_textHour) {
        _textHour->SetContent(fmt::format("{:02}", minuteOfDay / TimeOfDay::MinutesPerHour));
    }
    if (_textMinute) {
        _textMinute->SetContent(fmt::format("{:02}", minuteOfDay % TimeOfDay::MinutesPerHour));
    }
}

void TimeOfDayDisplay::Describe(platform::TypeBuilder<TimeOfDayDisplay>& type) {
    type.Field("_textHour", &TimeOfDayDisplay::_textHour)
        .Field("_textMinute", &TimeOfDayDisplay::_textMinute)
        .Handler("HandleTimeChanged", &TimeOfDayDisplay::HandleTimeChanged);
}

void MinutesToHourMinutesEvent::HandleTimeChanged(int minutesDay) {
    _timeMinuteHourChanged.Raise(minutesDay / TimeOfDay::MinutesPerHour,
                                 minutesDay % TimeOfDay::MinutesPerHour);
}

void MinutesToHourMinutesEvent::Describe(platform::TypeBuilder<MinutesToHourMinutesEvent>& type) {
    type.Field("_timeMinuteHourChanged", &MinutesToHourMinutesEvent::_timeMinuteHourChanged)
        .Handler("HandleTimeChanged", &MinutesToHourMinutesEvent::HandleTimeChanged);
}

}
