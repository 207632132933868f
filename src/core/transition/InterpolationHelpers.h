/*
 * Offers static factories for three ways to move a value: linear in time, along a curve over time,
 * and damped towards a target. ValueInterpolationHelper makes the bare parts; the other two
 * helpers take the same settings, get their parts from it and wrap them in a shared pointer that
 * may be null. The damped forms ask for no source, since they step on from the value as it stands.
 */
#pragma once

#include "core/transition/PropertyInterpolation.h"

namespace orvanta {

/// The usual pairs of progressor and interpolator. The timed ones are empty when source and target
/// differ in kind.
class ValueInterpolationHelper {
public:
    static InterpolationParts GetLinearValueInterpolationArguments(
        float duration, const BoxedValue& sourceValue, const BoxedValue& targetValue,
        InterpolationValueType valueType);
    // The curve is read at the elapsed share of the duration and gives the share of the way: where
    // it yields 0.5, a move from 0 to 10 stands at 5.
    static InterpolationParts GetLinearCurveValueInterpolationArguments(
        float duration, std::optional<platform::Curve> curve, const BoxedValue& sourceValue,
        const BoxedValue& targetValue, InterpolationValueType valueType);
    // Both settings go to the interpolator, so `maxSpeed` is in units of the value here, not of
    // progress.
    static InterpolationParts GetSmoothDampValueInterpolationArguments(
        float smoothTime, float maxSpeed, const BoxedValue& targetValue,
        InterpolationValueType valueType);
};

/// Makes templates. They are not tested for validity: null means only that the kinds differ.
class NullInterpolationHelper {
public:
    using Result = std::shared_ptr<NullInterpolation>;

    // Takes over the parts; empty ones give null.
    static Result FromParts(InterpolationParts parts);
    static Result GetLinearTimeInterpolation(float duration, const BoxedValue& sourceValue,
                                             const BoxedValue& targetValue,
                                             InterpolationValueType valueType);
    static Result GetLinearCurveInterpolation(float duration, std::optional<platform::Curve> curve,
                                              const BoxedValue& sourceValue,
                                              const BoxedValue& targetValue,
                                              InterpolationValueType valueType);
    // Differing kinds cannot arise from a single value, so a target that cannot be damped shows in
    // the interpolator's IsValid and not as null.
    static Result GetSmoothDampInterpolation(float smoothTime, float maxSpeed,
                                             const BoxedValue& targetValue,
                                             InterpolationValueType valueType);
};

/// Makes property transitions. Null when the kinds differ, the property is missing or the
/// transition would not be valid; callers then set the value at once.
class PropertyInterpolationHelper {
public:
    using Result = std::shared_ptr<PropertyInterpolation>;

    // The last step of the other factories, also open to callers that hold the property already. A
    // null source, no property or empty parts give null.
    static Result GetValidPropertyInterpolation(platform::Object* source,
                                                std::optional<PropertyAccessor> property,
                                                InterpolationParts parts);
    // Looks the property up by name and by the kind of the interpolator's target. Parts made
    // elsewhere work too: those with a Bezier interpolator look for a Vector3 property.
    static Result FromParts(platform::Object* source, std::string_view propertyName,
                            InterpolationParts parts);
    static Result GetLinearTimeInterpolation(platform::Object* source,
                                             std::string_view propertyName, float duration,
                                             const BoxedValue& sourceValue,
                                             const BoxedValue& targetValue,
                                             InterpolationValueType valueType);
    static Result GetLinearCurveInterpolation(platform::Object* source,
                                              std::string_view propertyName, float duration,
                                              std::optional<platform::Curve> curve,
                                              const BoxedValue& sourceValue,
                                              const BoxedValue& targetValue,
                                              InterpolationValueType valueType);
    // Null here comes from the source, the property or the validity test, as there are no two ends
    // to differ.
    static Result GetSmoothDampInterpolation(platform::Object* source,
                                             std::string_view propertyName, float smoothTime,
                                             float maxSpeed, const BoxedValue& targetValue,
                                             InterpolationValueType valueType);
};

}
