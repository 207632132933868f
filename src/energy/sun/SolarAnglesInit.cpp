#include "energy/sun/SolarAnglesInit.h"

#include "energy/sun/SolarAngles.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/WallClock.h"

namespace orvanta {

void SolarAnglesInit::SetValues() {
    if (_bUseCurrentDateTime) {
        TakeCurrentDateTime();
    }
    if (!_solarAngles) {
        return;
    }
    _solarAngles->SetYear(_iYear);
    _solarAngles->SetMonth(_iMonth);
    _solarAngles->SetDay(_iDay);
    _solarAngles->SetHour(_iHour);
    _solarAngles->SetMinute(_iMinute);
    // There and back, so that the flag's listeners hear of it whatever it was.
    _solarAngles->SetIsDaylightSavingTime(!_bIsDaylightSavingTime);
    _solarAngles->SetIsDaylightSavingTime(_bIsDaylightSavingTime);
    _solarAngles->SetTimezone(_iTimezone);
    _solarAngles->SetLatitude(_fLatitude);
    _solarAngles->SetLongitude(_fLongitude);
}

void SolarAnglesInit::TakeCurrentDateTime() {
    const platform::DateTime now = platform::WallClock::Now();
    _iYear = now.Year();
    _iMonth = now.Month();
    _iDay = now.Day();
    _iHour = now.Hour();
    _iMinute = now.Minute();
    _bIsDaylightSavingTime = platform::WallClock::IsDaylightSavingNow();
}

void SolarAnglesInit::Describe(platform::TypeBuilder<SolarAnglesInit>& type) {
    type.Field("_solarAngles", &SolarAnglesInit::_solarAngles)
        .Field("_bUseCurrentDateTime", &SolarAnglesInit::_bUseCurrentDateTime)
        .Field("_iYear", &SolarAnglesInit::_iYear)
        .Field("_iMonth", &SolarAnglesInit::_iMonth)
        .Field("_iDay", &SolarAnglesInit::_iDay)
        .Field("_iHour", &SolarAnglesInit::_iHour)
        .Field("_iMinute", &SolarAnglesInit::_iMinute)
        .Field("_iTimezone", &SolarAnglesInit::_iTimezone)
        .Field("_bIsDaylightSavingTime", &SolarAnglesInit::_bIsDaylightSavingTime)
        .Field("_fLatitude", &SolarAnglesInit::_fLatitude)
        .Field("_fLongitude", &SolarAnglesInit::_fLongitude)
        .Handler("SetValues", &SolarAnglesInit::SetValues);
}

}
