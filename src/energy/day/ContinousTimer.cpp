/*
 * Measures time per frame and raises an event once the time-out has passed. The start methods
 * differ just in the time they pretend the last check was made; Update compares it with now, and a
 * single-use timer switches itself off. The control runs one of these operations on the timers it
 * finds.
 */
#include "energy/day/ContinousTimer.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <utility>

namespace orvanta {

void ContinousTimer::StartReset() {
    Start(platform::Time::Now());
    Log::Info("[ContinousTimer.StartReset]");
}

void ContinousTimer::StartAndTrigger() {
    // So far from now that the difference exceeds any ordinary time-out. It lies in the future,
    // which is why Update compares the absolute difference.
    Start(platform::kLargestFloat);
    Log::Info("[ContinousTimer.StartAndTrigger]");
}

void ContinousTimer::Start(double lastCheck) {
    _timeLastCheck = lastCheck;
    _started = platform::TakeWiredOrigin();
    // The object is activated along with the component, since Update needs both to be on.
    Owner().SetActive(true);
    SetEnabled(true);
}

void ContinousTimer::Stop() {
    SetEnabled(false);
    _started = {};
    Log::Info("[ContinousTimer.Stop]");
}

void ContinousTimer::Update() {
    // Strictly more than the time-out, so that a time-out that is not a number never passes.
    if (!(std::abs(platform::Time::Now() - _timeLastCheck) > _timeout)) {
        return;
    }
    // The next interval counts from this frame, not from the moment the time-out was due: with 60
    // seconds, a time-out noticed at 60.5 is followed by one after 120.5.
    _timeLastCheck = platform::Time::Now();
    Log::Info("[ContinousTimer.Update] Timeout reached");
    // The first time-out after a start answers the calls that started the timer.
    const platform::ResumedWiring resumed(std::exchange(_started, {}));
    // Stopping comes before the event, so that a listener can start the timer again without being
    // undone. It also clears _started, which has been taken out above for that reason.
    if (_singleUse) {
        Stop();
    }
    _onTimeoutReached.Raise();
}

void ContinousTimer::Describe(platform::TypeBuilder<ContinousTimer>& type) {
    type.Field("_timeout", &ContinousTimer::_timeout)
        .Field("_singleUse", &ContinousTimer::_singleUse)
        .Field("OnTimeoutReached", &ContinousTimer::_onTimeoutReached)
        .Handler("StartReset", &ContinousTimer::StartReset)
        .Handler("StartAndTrigger", &ContinousTimer::StartAndTrigger)
        .Handler("Stop", &ContinousTimer::Stop);
}

void ContinousTimerControl::ForAll(void (ContinousTimer::*operation)()) {
    for (ContinousTimer* timer : platform::FindComponents<ContinousTimer>()) {
        (timer->*operation)();
    }
}

void ContinousTimerControl::Describe(platform::TypeBuilder<ContinousTimerControl>& type) {
    type.Handler("StopAll", &ContinousTimerControl::StopAll)
        .Handler("StartResetAll", &ContinousTimerControl::StartResetAll)
        .Handler("StartAndTriggerAll", &ContinousTimerControl::StartAndTriggerAll);
}

}
