#include "content_framework/state/SmoothFloat.h"

#include "core/math/MathHelper.h"
#include "platform/math/SmoothDamp.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <utility>

namespace orvanta {

namespace {

constexpr float kArrivalTolerance = 0.001f;

}

void SmoothFloat::SetValue(float value) {
    if (value != _value) {
        _value = value;
        _valueChanged.Raise(value);
    }
}

void SmoothFloat::SetValueTarget(float value) {
    if (value == _valueTarget && _valueTarget == _value) {
        return;
    }
    _valueTarget = value;
    _valueTargetChanged.Raise(value);
    _routine.Stop();
    _travelling = false;
    if (_value == platform::kLargestFloat) {
        JumpToTarget();
    }
    if (_value == _valueTarget) {
        return;
    }
    Owner().SetActive(true);
    if (!Owner().IsActiveInHierarchy()) {
        JumpToTarget();
        return;
    }

    Routine transition = _mode == Mode::Linear       ? MoveLinearly(_speed)
                         : _mode == Mode::TimedCurve ? FollowCurve(_curve)
                         : _mode == Mode::SmoothDamp ? Damp(_smoothTime, _smoothMaxSpeed)
                                                     : Routine();
    if (!transition) {
        return;
    }
    _travelling = true;
    // A routine that ends at once may have had a listener start its successor.
    if (const RoutineHandle started = StartRoutine(std::move(transition))) {
        _routine = started;
    }
}

float SmoothFloat::DeltaTime() const {
    return _useUnscaledTime ? platform::Time::UnscaledDelta() : platform::Time::Delta();
}

void SmoothFloat::Deactivated() {
    if (std::exchange(_travelling, false)) {
        _routine.Stop();
        JumpToTarget();
    }
}

void SmoothFloat::JumpToTarget() {
    SetValue(_valueTarget);
    _valueTargetReached.Raise(_valueTarget);
}

void SmoothFloat::Arrive() {
    _routine = {};
    _travelling = false;
    _progressChanged.Raise(1);
    _valueTargetReached.Raise(_valueTarget);
}

void SmoothFloat::ReportProgressFrom(float start) {
    _progressChanged.Raise((_value - start) / (_valueTarget - start));
}

Routine SmoothFloat::MoveLinearly(float speed) {
    const float start = _value;
    speed = std::abs(speed) * (start < _valueTarget ? 1.0f : -1.0f);
    _progressChanged.Raise(0);
    co_await NextFrame();
    while (_value != _valueTarget) {
        const float next = _value + speed * DeltaTime();
        SetValue(speed > 0 ? std::min(next, _valueTarget) : std::max(next, _valueTarget));
        ReportProgressFrom(start);
        co_await NextFrame();
    }
    Arrive();
}

Routine SmoothFloat::FollowCurve(platform::Curve curve) {
    const float duration = curve.EndTime();
    const float from = _value;
    const float to = _valueTarget;
    if (duration > 0) {
        _progressChanged.Raise(0);
        co_await NextFrame();
    }
    for (float time = 0; time < duration;) {
        time = std::min(time + DeltaTime(), duration);
        SetValue(platform::Lerp(from, to, curve.Evaluate(time)));
        _progressChanged.Raise(time / duration);
        co_await NextFrame();
    }
    SetValue(_valueTarget);
    Arrive();
}

Routine SmoothFloat::Damp(float smoothTime, float maxSpeed) {
    const float start = _value;
    float velocity = 0;
    _progressChanged.Raise(0);
    co_await NextFrame();
    while (_value != _valueTarget) {
        SetValue(platform::SmoothDamp(_value, _valueTarget, velocity, smoothTime, maxSpeed,
                                      platform::Time::Delta()));
        if (MathHelper::ValueIsApproximately(_value, _valueTarget, kArrivalTolerance)) {
            SetValue(_valueTarget);
        }
        ReportProgressFrom(start);
        co_await NextFrame();
    }
    _routine = {};
    _travelling = false;
    _valueTargetReached.Raise(_valueTarget);
}

void SmoothFloat::Describe(platform::TypeBuilder<SmoothFloat>& type) {
    type.Field("_mode", &SmoothFloat::_mode)
        .Field("_useUnscaledTime", &SmoothFloat::_useUnscaledTime)
        .Field("_speed", &SmoothFloat::_speed)
        .Field("_curve", &SmoothFloat::_curve)
        .Field("_smoothTime", &SmoothFloat::_smoothTime)
        .Field("_smoothMaxSpeed", &SmoothFloat::_smoothMaxSpeed)
        .Field("ValueChanged", &SmoothFloat::_valueChanged)
        .Field("ValueTargetChanged", &SmoothFloat::_valueTargetChanged)
        .Field("ValueTargetReached", &SmoothFloat::_valueTargetReached)
        .Field("ProgressChanged", &SmoothFloat::_progressChanged)
        .Property("Value", &SmoothFloat::Value, &SmoothFloat::SetValue)
        .Property("ValueTarget", &SmoothFloat::ValueTarget, &SmoothFloat::SetValueTarget)
        .Property("SmoothMode", &SmoothFloat::SmoothMode, &SmoothFloat::SetSmoothMode)
        .Handler("Toggle01", &SmoothFloat::Toggle01);
}

}
