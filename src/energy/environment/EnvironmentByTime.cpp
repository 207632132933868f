/*
 * Three components take the clock's minute of the day and turn it into lighting. Two of them
 * evaluate a curve whose axis is in hours, so the minute is converted first, and pass the result
 * on as fog density or reflection intensity. The third keeps the minute of its last refresh and
 * calls the static refresh of UpdateEnvironment directly, past that class's request delay.
 */
#include "energy/environment/EnvironmentByTime.h"

#include "energy/day/TimeOfDay.h"
#include "energy/environment/UpdateEnvironment.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/lighting/Environment.h"

namespace orvanta {

// The argument is in minutes: minute 90 is looked up in the curve at about hour 1.5. Without a
// current environment nothing happens.
void FogByTimeOfDay::HandleTimeOfDayChanged(int timeOfDay) {
    constexpr float kHoursPerMinute = 0.016666f;
    if (platform::Environment* environment = platform::Environment::Current()) {
        environment->SetFogDensity(
            _curveIntensity.Evaluate(static_cast<float>(timeOfDay) * kHoursPerMinute));
    }
}

void FogByTimeOfDay::Describe(platform::TypeBuilder<FogByTimeOfDay>& type) {
    type.Field("_curveIntensity", &FogByTimeOfDay::_curveIntensity)
        .Handler("HandleTimeOfDayChanged", &FogByTimeOfDay::HandleTimeOfDayChanged);
}

void UpdateReflectionProbe::HandleTimeChange(int time) {
    if (_reflectionProbeEnvironment) {
        _reflectionProbeEnvironment->SetIntensity(
            _intensity.Evaluate(TimeOfDay::ToHours(static_cast<float>(time))));
    }
}

void UpdateReflectionProbe::Describe(platform::TypeBuilder<UpdateReflectionProbe>& type) {
    type.Field("_reflectionProbeEnvironment", &UpdateReflectionProbe::_reflectionProbeEnvironment)
        .Field("_intensity", &UpdateReflectionProbe::_intensity)
        .Handler("HandleTimeChange", &UpdateReflectionProbe::HandleTimeChange);
}

// The first call refreshes, as there is no earlier minute to compare with. The distance is
// measured from the last refresh and not from the last call, so small steps add up. With a frame
// of 30 and a refresh at 600, minute 630 does nothing and 631 refreshes; a jump from 1439 to 0
// does so too.
void UpdateLightingDelayed::HandleTimeOfDayChanged(int minuteOfDay) {
    if (!_timeLastUpdate || std::abs(minuteOfDay - *_timeLastUpdate) > _timeFrame) {
        _timeLastUpdate = minuteOfDay;
        UpdateEnvironment::UpdateEnvironmentMethod();
    }
}

void UpdateLightingDelayed::Describe(platform::TypeBuilder<UpdateLightingDelayed>& type) {
    type.Field("_timeFrame", &UpdateLightingDelayed::_timeFrame)
        .Handler("HandleTimeOfDayChanged", &UpdateLightingDelayed::HandleTimeOfDayChanged);
}

}
