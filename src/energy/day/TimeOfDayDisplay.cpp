/*
 * Splits a minute of the day into hours and minutes, by division and remainder, for two text
 * fields or for an event. Neither component keeps the minute, so they show or pass on just what
 * the last call brought.
 */
#include "energy/day/TimeOfDayDisplay.h"

#include "energy/day/TimeOfDay.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"
#include "platform/ui/text/Text.h"

namespace orvanta {

namespace {

/// The sign comes before the leading zeros: minus five is "-05".
std::string AtLeastTwoDigits(int value) {
    // Pads but never cuts, so a number of three digits stays whole.
    return platform::Culture().Format(value, "D2");
}

}

void TimeOfDayDisplay::HandleTimeChanged(int minuteOfDay) {
    if (_textHour) {
        // Minute 605 shows as "10" and "05". Both parts of a negative minute carry the sign: -65
        // gives "-01" and "-05".
        _textHour->SetContent(AtLeastTwoDigits(minuteOfDay / TimeOfDay::MinutesPerHour));
    }
    if (_textMinute) {
        _textMinute->SetContent(AtLeastTwoDigits(minuteOfDay % TimeOfDay::MinutesPerHour));
    }
}

void TimeOfDayDisplay::Describe(platform::TypeBuilder<TimeOfDayDisplay>& type) {
    type.Field("_textHour", &TimeOfDayDisplay::_textHour)
        .Field("_textMinute", &TimeOfDayDisplay::_textMinute)
        .Handler("HandleTimeChanged", &TimeOfDayDisplay::HandleTimeChanged);
}

void MinutesToHourMinutesEvent::HandleTimeChanged(int minutesDay) {
    // Hours come first and minutes second, the reverse of the order in the event's name.
    _timeMinuteHourChanged.Raise(minutesDay / TimeOfDay::MinutesPerHour,
                                 minutesDay % TimeOfDay::MinutesPerHour);
}

void MinutesToHourMinutesEvent::Describe(platform::TypeBuilder<MinutesToHourMinutesEvent>& type) {
    type.Field("_timeMinuteHourChanged", &MinutesToHourMinutesEvent::_timeMinuteHourChanged)
        .Handler("HandleTimeChanged", &MinutesToHourMinutesEvent::HandleTimeChanged);
}

}
