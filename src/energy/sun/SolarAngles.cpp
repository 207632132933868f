#include "energy/sun/SolarAngles.h"

#include "energy/sun/SolarAnglesHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"

namespace orvanta {

namespace {

constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

}

std::string SolarAngles::SolarAnglesData::ToString() const {
    return platform::Culture::Current().Fill("Azimut: {0} Elevation: {1}", _fAzimut, _fElevation);
}

template <class T>
void SolarAngles::Change(T& stored, T value, const Event<T>& changed) {
    if (std::exchange(stored, value) != value) {
        UpdateSolarAngles();
        changed.Raise(stored);
    }
}

void SolarAngles::SetYear(int year) {
    Change(_iYear, year, _onYearChanged);
}

void SolarAngles::SetMonth(int month) {
    Change(_iMonth, std::clamp(month, 1, kMonths), _onMonthChanged);
}

void SolarAngles::SetDay(int day) {
    const bool monthExists = platform::DateTime::From(_iYear, _iMonth, 1).has_value();
    const int lastDay =
        monthExists ? platform::DateTime::DaysInMonth(_iYear, _iMonth) : kLongestMonth;
    Change(_iDay, std::clamp(day, 1, lastDay), _onDayChanged);
}

void SolarAngles::SetHour(int hour) {
    Change(_iHour, std::clamp(hour, 0, kLastHour), _onHourChanged);
}

void SolarAngles::SetMinute(int minute) {
    Change(_iMinute, std::clamp(minute, 0, kLastMinute), _onMinuteChanged);
}

void SolarAngles::SetTimezone(int hours) {
    Change(_iTimezone, hours, _onTimezoneChanged);
}

void SolarAngles::SetIsDaylightSavingTime(bool isDST) {
    Change(_bIsDaylightSavingTime, isDST, _onIsDSTChanged);
}

void SolarAngles::SetLatitude(float degreesNorth) {
    Change(_fLatitude, degreesNorth, _onLatitudeChanged);
}

void SolarAngles::SetLongitude(float degreesEast) {
    Change(_fLongitude, degreesEast, _onLongitudeChanged);
}

void SolarAngles::SetDate(int year, int month, int day) {
    _iYear = year;
    _iMonth = std::clamp(month, 1, kMonths);
    _iDay = std::clamp(day, 1, kLongestMonth);
    UpdateSolarAngles();
    _onYearChanged.Raise(_iYear);
    _onMonthChanged.Raise(_iMonth);
    _onDayChanged.Raise(_iDay);
}

void SolarAngles::SetTime(int hour, int minute) {
    const bool hourDiffers = hour != _iHour;
    const bool minuteDiffers = minute != _iMinute;
    if (!hourDiffers && !minuteDiffers) {
        return;
    }
    _iHour = std::clamp(hour, 0, kLastHour);
    _iMinute = std::clamp(minute, 0, kLastMinute);
    UpdateSolarAngles();
    if (hourDiffers) {
        _onHourChanged.Raise(_iHour);
    }
    if (minuteDiffers) {
        _onMinuteChanged.Raise(_iMinute);
    }
}

void SolarAngles::UpdateSolarAngles() {
    SetMonth(_iMonth);
    SetDay(_iDay);
    const auto local = platform::DateTime::From(_iYear, _iMonth, _iDay, _iHour, _iMinute);
    if (!local) {
        Log::Error("Error: {}-{}-{} {}:{:02} is not a date and time, so {} gives the sun no angles",
                   _iYear, _iMonth, _iDay, _iHour, _iMinute, ToString());
        return _onSolarAnglesChanged.Raise({});
    }
    const SolarAnglesHelper::Result sun = SolarAnglesHelper::Calculate(
        *local, _bIsDaylightSavingTime, _iTimezone, _fLatitude, _fLongitude);
    _onSolarAnglesChanged.Raise({sun.azimuth, sun.elevation});
}

void SolarAngles::Describe(platform::TypeBuilder<SolarAngles>& type) {
    type.Field("_onSolarAnglesChanged", &SolarAngles::_onSolarAnglesChanged)
        .Field("_onYearChanged", &SolarAngles::_onYearChanged)
        .Field("_onMonthChanged", &SolarAngles::_onMonthChanged)
        .Field("_onDayChanged", &SolarAngles::_onDayChanged)
        .Field("_onHourChanged", &SolarAngles::_onHourChanged)
        .Field("_onMinuteChanged", &SolarAngles::_onMinuteChanged)
        .Field("_onTimezoneChanged", &SolarAngles::_onTimezoneChanged)
        .Field("_onIsDSTChanged", &SolarAngles::_onIsDSTChanged)
        .Field("_onLatitudeChanged", &SolarAngles::_onLatitudeChanged)
        .Field("_onLongitudeChanged", &SolarAngles::_onLongitudeChanged)
        .Field("_iTimezone", &SolarAngles::_iTimezone)
        .Field("_iYear", &SolarAngles::_iYear)
        .Field("_iMonth", &SolarAngles::_iMonth)
        .Field("_iDay", &SolarAngles::_iDay)
        .Field("_iHour", &SolarAngles::_iHour)
        .Field("_iMinute", &SolarAngles::_iMinute)
        .Field("_bIsDaylightSavingTime", &SolarAngles::_bIsDaylightSavingTime)
        .Field("_fLatitude", &SolarAngles::_fLatitude)
        .Field("_fLongitude", &SolarAngles::_fLongitude)
        .Property("Year", &SolarAngles::Year, &SolarAngles::SetYear)
        .Property("Month", &SolarAngles::Month, &SolarAngles::SetMonth)
        .Property("Day", &SolarAngles::Day, &SolarAngles::SetDay)
        .Property("Hour", &SolarAngles::Hour, &SolarAngles::SetHour)
        .Property("Minute", &SolarAngles::Minute, &SolarAngles::SetMinute)
        .Property("Timezone", &SolarAngles::Timezone, &SolarAngles::SetTimezone)
        .Property("IsDaylightSavingTime", &SolarAngles::IsDaylightSavingTime,
                  &SolarAngles::SetIsDaylightSavingTime)
        .Property("Latitude", &SolarAngles::Latitude, &SolarAngles::SetLatitude)
        .Property("Longitude", &SolarAngles::Longitude, &SolarAngles::SetLongitude)
        .Handler("SetDate", &SolarAngles::SetDate)
        .Handler("SetTime", &SolarAngles::SetTime)
        .Handler("UpdateSolarAngles", &SolarAngles::UpdateSolarAngles);
}

}
