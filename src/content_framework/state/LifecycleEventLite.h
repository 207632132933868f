#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Raises one event at one moment of its life, at once or after a delay that a new invocation
/// cancels.
class LifecycleEventLite final : public platform::Component {
public:
    enum class LifecycleCall { None, OnFirstUpdate, OnActivate, OnDeactivate, OnRemove, OnQuit };
    enum class InvocationType { Instant, DelayByFrames, DelayBySeconds, DelayBySecondsUnscaled };

    LifecycleCall Method() const { return _method; }
    void SetMethod(LifecycleCall value) { _method = value; }
    InvocationType DelayType() const { return _invocationType; }
    void SetDelayType(InvocationType value) { _invocationType = value; }
    int DelayFrames() const { return _delayFrames; }
    void SetDelayFrames(int value) { _delayFrames = value; }
    float DelaySeconds() const { return _delaySeconds; }
    void SetDelaySeconds(float value) { _delaySeconds = value; }
    Event<>& EventInvoked() { return _eventInvoked; }
    Event<>& InvokeDelayedCancelled() { return _invokeDelayedCancelled; }

    void Invoke();
    void CancelDelayedInvoke();

    void FirstUpdate() override { InvokeAt(LifecycleCall::OnFirstUpdate); }
    void Activated() override { InvokeAt(LifecycleCall::OnActivate); }
    void Deactivated() override;
    void Removed() override { InvokeAt(LifecycleCall::OnRemove); }
    void Quitting() override { InvokeAt(LifecycleCall::OnQuit); }

    static void Describe(platform::TypeBuilder<LifecycleEventLite>& type);

private:
    void InvokeAt(LifecycleCall moment);
    Routine RaiseLater();

    LifecycleCall _method = LifecycleCall::OnFirstUpdate;
    InvocationType _invocationType = InvocationType::Instant;
    int _delayFrames = 1;
    float _delaySeconds = 1;
    Event<> _eventInvoked;
    Event<> _invokeDelayedCancelled;
    RoutineHandle _routine;
    /// Whether a delayed invocation waits, which a switching off ends before its hook is told.
    bool _pending = false;
};

}
