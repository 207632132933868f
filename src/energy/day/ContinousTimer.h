#pragma once

#include "platform/reflect/Wiring.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Raises its event when more than the time-out has passed, once or again and again.
class ContinousTimer final : public platform::Component {
public:
    void StartReset();
    /// Starts so that the next frame raises the event.
    void StartAndTrigger();
    void Stop();

    Event<>& OnTimeoutReached() { return _onTimeoutReached; }

    void Update() override;

    static void Describe(platform::TypeBuilder<ContinousTimer>& type);

private:
    void Start(double lastCheck);

    float _timeout = 60;
    double _timeLastCheck = 0;
    bool _singleUse = true;
    Event<> _onTimeoutReached;
    /// The wired calls that started the timer, which its next time-out goes on from.
    std::shared_ptr<const platform::WiredOrigin> _started;
};

/// Works all the active timers at once.
class ContinousTimerControl final : public platform::Component {
public:
    void StopAll() { ForAll(&ContinousTimer::Stop); }
    void StartResetAll() { ForAll(&ContinousTimer::StartReset); }
    void StartAndTriggerAll() { ForAll(&ContinousTimer::StartAndTrigger); }

    static void Describe(platform::TypeBuilder<ContinousTimerControl>& type);

private:
    static void ForAll(void (ContinousTimer::*operation)());
};

}
