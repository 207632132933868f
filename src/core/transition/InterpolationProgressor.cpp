/*
 * Turns passed time into progress, either as a plain share of the duration, as that share sent
 * through a curve, or by damping the progress itself towards 1. The timed kinds keep counting past
 * the end, and AppliedProgress cuts the overrun off for the value. CopySettings carries a running
 * state over, while GetCopy starts again from zero.
 */
#include "core/transition/InterpolationProgressor.h"

#include "platform/math/Scalar.h"
#include "platform/math/SmoothDamp.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <typeinfo>

namespace orvanta {
namespace {

template <class T>
void AssignIfSameKind(const T& source, InterpolationProgressor* target) {
    // Asks for the exact type, since the curve progressor derives from the linear one: a linear
    // source must not overwrite just the base part of a curve target. A null target is ignored.
    if (target && typeid(*target) == typeid(T)) {
        static_cast<T&>(*target) = source;
    }
}

template <class T>
std::unique_ptr<InterpolationProgressor> Rewound(const T& source) {
    // Copies as the concrete type, so a curve comes along; only the time is reset.
    auto copy = std::make_unique<T>(source);
    copy->SetTimePassed(0.0f);
    return copy;
}

}

std::unique_ptr<InterpolationProgressor> InterpolationProgressorTrue::GetCopy() const {
    return std::make_unique<InterpolationProgressorTrue>();
}

float InterpolationProgressorLinearTime::AppliedProgress() const {
    // With a duration of 2 and 2.5 seconds passed, Progress gives 1.25 and this gives 1.
    return std::min(TimeFraction(), 1.0f);
}

void InterpolationProgressorLinearTime::CopySettings(InterpolationProgressor* target) const {
    AssignIfSameKind(*this, target);
}

std::unique_ptr<InterpolationProgressor> InterpolationProgressorLinearTime::GetCopy() const {
    return Rewound(*this);
}

// Zero time multiplied by an infinite inverse would be NaN, which never compares as done; hence
// the separate case.
float InterpolationProgressorLinearTime::TimeFraction() const {
    // A duration of zero is over even when no time has passed.
    return std::isinf(_fDurationInv) ? _fDurationInv : _fTimePassed * _fDurationInv;
}

InterpolationProgressorLinearTimeCurve::InterpolationProgressorLinearTimeCurve(
    float duration, std::optional<platform::Curve> curve)
    : InterpolationProgressorLinearTime(duration), _animationCurve(std::move(curve)) {}

float InterpolationProgressorLinearTimeCurve::AppliedProgress() const {
    // Limits the time before shaping it, so the curve is not read past 1, though its value there
    // may be other than 1. The qualified call keeps this from calling itself.
    return Shape(InterpolationProgressorLinearTime::AppliedProgress());
}

bool InterpolationProgressorLinearTimeCurve::IsValid() const {
    return InterpolationProgressorLinearTime::IsValid() && _animationCurve;
}

void InterpolationProgressorLinearTimeCurve::CopySettings(InterpolationProgressor* target) const {
    AssignIfSameKind(*this, target);
}

std::unique_ptr<InterpolationProgressor> InterpolationProgressorLinearTimeCurve::GetCopy() const {
    // The inherited version would return a plain linear progressor without the curve.
    return Rewound(*this);
}

float InterpolationProgressorLinearTimeCurve::Shape(float fraction) const {
    // Without a curve the progress stays 0, while IsDone still goes by time.
    return _animationCurve ? _animationCurve->Evaluate(fraction) : 0.0f;
}

void InterpolationProgressorSmoothDamp::Advance(float) {
    _fProgress = platform::SmoothDamp(_fProgress, 1.0f, _fVelocity, _fSmoothTime, _fMaxSpeed,
                                      platform::Time::Delta());
    // Damping only creeps up on 1, and IsDone needs 1 to be reached.
    if (platform::Approximately(_fProgress, 1.0f)) {
        _fProgress = 1.0f;
    }
}

void InterpolationProgressorSmoothDamp::CopySettings(InterpolationProgressor* target) const {
    AssignIfSameKind(*this, target);
}

std::unique_ptr<InterpolationProgressor> InterpolationProgressorSmoothDamp::GetCopy() const {
    // A new object rather than a copy, so progress and velocity both start at 0.
    return std::make_unique<InterpolationProgressorSmoothDamp>(_fSmoothTime, _fMaxSpeed);
}

}
