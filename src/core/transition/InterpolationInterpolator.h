#pragma once

#include "core/math/MathHelper.h"
#include "core/transition/LerpHelper.h"
#include "core/transition/SmoothDampHelper.h"

#include <vector>

namespace orvanta {

/// Turns a progress, and the value as it now stands, into the next value.
class InterpolationInterpolator {
public:
    using InterpolationValueType = orvanta::InterpolationValueType;

    virtual ~InterpolationInterpolator() = default;

    virtual bool IsDone() const { return true; }
    virtual BoxedValue SourceValue() const { return _source; }
    virtual void SetSourceValue(const BoxedValue& value) { _source = value; }
    virtual BoxedValue TargetValue() const { return _target; }
    virtual void SetTargetValue(const BoxedValue& value) { _target = value; }
    /// Chooses the strategy again, for the kind of the target.
    virtual void SetValueType(InterpolationValueType) {}
    /// GetValue may be called only while this holds.
    virtual bool IsValid() const = 0;
    virtual BoxedValue GetValue(float progress, const BoxedValue& currentValue) = 0;
    /// The same kind and settings for another move.
    virtual std::unique_ptr<InterpolationInterpolator> GetCopy(const BoxedValue& source,
                                                               const BoxedValue& target) const = 0;

protected:
    InterpolationInterpolator() = default;
    InterpolationInterpolator(const BoxedValue& source, const BoxedValue& target)
        : _source(source), _target(target) {}

    bool EndsAreOfKind(ValueKind kind) const {
        return KindOf(_source) == kind && KindOf(_target) == kind;
    }

private:
    BoxedValue _source;
    BoxedValue _target;
};

/// Follows the path from the source that it was given, whatever else moves the value.
class InterpolationInterpolatorLerp final : public InterpolationInterpolator {
public:
    InterpolationInterpolatorLerp(const BoxedValue& source, const BoxedValue& target,
                                  InterpolationValueType valueType);

    void SetValueType(InterpolationValueType valueType) override;
    bool IsValid() const override { return EndsAreOfKind(_lerpHelper->Type()); }
    BoxedValue GetValue(float progress, const BoxedValue& currentValue) override;
    std::unique_ptr<InterpolationInterpolator> GetCopy(const BoxedValue& source,
                                                       const BoxedValue& target) const override;

private:
    std::unique_ptr<LerpHelper::LerpHelperBase> _lerpHelper;
};

/// Steps on from the value as it stands, and snaps onto the target from close by. Its source is
/// the value of the last step, so it reads as done until the first one.
class InterpolationInterpolatorSmoothDamp final : public InterpolationInterpolator {
public:
    InterpolationInterpolatorSmoothDamp(const BoxedValue& target, float smoothTime, float maxSpeed,
                                        InterpolationValueType valueType);

    bool IsDone() const override;
    void SetValueType(InterpolationValueType valueType) override;
    bool IsValid() const override;
    BoxedValue GetValue(float progress, const BoxedValue& currentValue) override;
    std::unique_ptr<InterpolationInterpolator> GetCopy(const BoxedValue& source,
                                                       const BoxedValue& target) const override;

private:
    InterpolationValueType ValueType() const;

    /// How close to the target every component must come; the same for every transition.
    static constexpr float _fEpsilon = 0.01f;

    float _smoothTime;
    float _maxSpeed;
    SmoothDampHelper::Strategy _smoothDampHelper;
    std::unique_ptr<MathHelper::ValueCompareApproximately> _valueCompareApproximately;
};

class InterpolationInterpolatorConstant final : public InterpolationInterpolator {
public:
    explicit InterpolationInterpolatorConstant(const BoxedValue& value)
        : InterpolationInterpolator(value, value) {}

    bool IsValid() const override { return true; }
    BoxedValue GetValue(float, const BoxedValue&) override { return TargetValue(); }
    std::unique_ptr<InterpolationInterpolator> GetCopy(const BoxedValue& source,
                                                       const BoxedValue& target) const override;
};

/// A Bezier curve from the first point to the last. The points are shared with the caller and
/// with every copy.
class InterpolationInterpolatorBezierVector3 final : public InterpolationInterpolator {
public:
    explicit InterpolationInterpolatorBezierVector3(std::shared_ptr<std::vector<Vector3>> points)
        : _v3Points(std::move(points)) {}

    BoxedValue SourceValue() const override {
        return IsValid() ? _v3Points->front() : Vector3(0.0f);
    }
    void SetSourceValue(const BoxedValue& value) override;
    BoxedValue TargetValue() const override {
        return IsValid() ? _v3Points->back() : Vector3(0.0f);
    }
    void SetTargetValue(const BoxedValue& value) override;
    bool IsValid() const override { return _v3Points && !_v3Points->empty(); }
    BoxedValue GetValue(float progress, const BoxedValue& currentValue) override;
    std::unique_ptr<InterpolationInterpolator> GetCopy(const BoxedValue& source,
                                                       const BoxedValue& target) const override;

private:
    std::shared_ptr<std::vector<Vector3>> _v3Points;
};

}
