/*
 * Computes the values of a transition by lerp between two ends, by damped steps, as a constant or
 * along a Bezier curve. The lerp and the damped form leave the arithmetic to a strategy picked for
 * the target's kind and the value type. The lerp and the curve go by progress and ignore the
 * current value; the damped form does the reverse and records each step as its source.
 */
#include "core/transition/InterpolationInterpolator.h"

#include "platform/math/Scalar.h"

namespace orvanta {
namespace {

/// The angles that point where `angles` do and lie nearest to `reference`.
BoxedValue NearestAngles(const BoxedValue& reference, const BoxedValue& angles) {
    // From 350 to 10 the short way is +20, so the result is 370, which can be compared with 350
    // directly.
    const auto nearest = [](float from, float to, int) {
        return from + platform::DeltaAngle(from, to);
    };
    return std::visit(
        [&]<class T>(const T& from) -> BoxedValue {
            return PerComponent(from, std::get<T>(angles), nearest);
        },
        reference);
}

}

InterpolationInterpolatorLerp::InterpolationInterpolatorLerp(const BoxedValue& source,
                                                             const BoxedValue& target,
                                                             InterpolationValueType valueType)
    : InterpolationInterpolator(source, target) {
    // Needs the base to hold the target already, since the strategy is picked by its kind. Setting
    // a target of another kind later makes IsValid fail until this is called again.
    SetValueType(valueType);
}

void InterpolationInterpolatorLerp::SetValueType(InterpolationValueType valueType) {
    _lerpHelper = LerpHelper::GetLerpHelper(KindOf(TargetValue()), valueType);
}

BoxedValue InterpolationInterpolatorLerp::GetValue(float progress, const BoxedValue&) {
    return _lerpHelper->Lerp(SourceValue(), TargetValue(), progress);
}

std::unique_ptr<InterpolationInterpolator> InterpolationInterpolatorLerp::GetCopy(
    const BoxedValue& source, const BoxedValue& target) const {
    // The value type is not stored; it is read back from the strategy.
    return std::make_unique<InterpolationInterpolatorLerp>(
        source, target, LerpHelper::GetInterpolationValueType(_lerpHelper.get()));
}

// The comparison is picked once, by the target's kind, and SetValueType does not renew it. A later
// target of another kind therefore leaves the interpolator invalid.
InterpolationInterpolatorSmoothDamp::InterpolationInterpolatorSmoothDamp(
    const BoxedValue& target, float smoothTime, float maxSpeed, InterpolationValueType valueType)
    : InterpolationInterpolator(target, target),
      _smoothTime(smoothTime),
      _maxSpeed(maxSpeed),
      _valueCompareApproximately(MathHelper::GetValueCompareApproximately(KindOf(target))) {
    SetValueType(valueType);
}

bool InterpolationInterpolatorSmoothDamp::IsDone() const {
    // Comparing values of another kind would throw from std::get, so they count as not done.
    if (!EndsAreOfKind(_valueCompareApproximately->Type())) {
        return false;
    }
    const BoxedValue current = SourceValue();
    const bool isAngle = ValueType() == InterpolationValueType::Angle;
    // With a target of 0, an angle of 359.995 is compared with 360 and is 0.005 away, which is
    // within the tolerance.
    const BoxedValue target = isAngle ? NearestAngles(current, TargetValue()) : TargetValue();
    return _valueCompareApproximately->IsApproximately(current, target, _fEpsilon);
}

void InterpolationInterpolatorSmoothDamp::SetValueType(InterpolationValueType valueType) {
    _smoothDampHelper = SmoothDampHelper::GetSmoothDampHelper(KindOf(TargetValue()), _smoothTime,
                                                              _maxSpeed, valueType);
}

bool InterpolationInterpolatorSmoothDamp::IsValid() const {
    // The strategy may be null, so that test must come before it is dereferenced.
    return _smoothDampHelper && EndsAreOfKind(_smoothDampHelper->Type()) &&
           EndsAreOfKind(_valueCompareApproximately->Type());
}

BoxedValue InterpolationInterpolatorSmoothDamp::GetValue(float, const BoxedValue& currentValue) {
    // Stored before the test below, because IsDone reads the source as the current value.
    SetSourceValue(_smoothDampHelper->SmoothDamp(currentValue, TargetValue()));
    if (IsDone()) {
        // A float at 4.995 on its way to 5 becomes exactly 5 here.
        SetSourceValue(TargetValue());
    }
    return SourceValue();
}

std::unique_ptr<InterpolationInterpolator> InterpolationInterpolatorSmoothDamp::GetCopy(
    const BoxedValue&, const BoxedValue& target) const {
    // The source is dropped: the copy takes its start from the current value at its first step.
    return std::make_unique<InterpolationInterpolatorSmoothDamp>(target, _smoothTime, _maxSpeed,
                                                                 ValueType());
}

InterpolationValueType InterpolationInterpolatorSmoothDamp::ValueType() const {
    return SmoothDampHelper::GetInterpolationValueType(_smoothDampHelper.get());
}

std::unique_ptr<InterpolationInterpolator> InterpolationInterpolatorConstant::GetCopy(
    const BoxedValue&, const BoxedValue& target) const {
    return std::make_unique<InterpolationInterpolatorConstant>(target);
}

void InterpolationInterpolatorBezierVector3::SetSourceValue(const BoxedValue& value) {
    // Writes into the shared points, so the caller's curve and every copy change too. With a
    // single point, source and target are the same element.
    if (IsValid()) {
        _v3Points->front() = std::get<Vector3>(value);
    }
}

void InterpolationInterpolatorBezierVector3::SetTargetValue(const BoxedValue& value) {
    if (IsValid()) {
        _v3Points->back() = std::get<Vector3>(value);
    }
}

BoxedValue InterpolationInterpolatorBezierVector3::GetValue(float progress, const BoxedValue&) {
    // Works on a copy, as the reduction below would destroy the shared points. IsValid must hold,
    // or there is no first point to return.
    std::vector<Vector3> points = *_v3Points;
    while (points.size() > 1) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Each pass replaces neighbours by the point between them until one is left. At
            // progress 0.5, x values 0, 10, 10 become 5, 10 and then 7.5. Going upwards is needed,
            // so that points[i] is still unchanged when it is read.
            points[i - 1] = platform::Lerp(points[i - 1], points[i], progress);
        }
        points.pop_back();
    }
    return points.front();
}

std::unique_ptr<InterpolationInterpolator> InterpolationInterpolatorBezierVector3::GetCopy(
    const BoxedValue&, const BoxedValue&) const {
    // Both ends passed in are ignored; they come from the shared points.
    return std::make_unique<InterpolationInterpolatorBezierVector3>(_v3Points);
}

}
