/*
 * Pairs a progressor, which measures how far a move has come, with an interpolator, which yields
 * the values, and wraps the pair as a template or a property transition. ValueInterpolationHelper
 * makes the pair, and the two other helpers send it through their own FromParts. A pair that
 * cannot be made travels on as empty InterpolationParts and becomes a null pointer at the end of
 * the chain. Nothing is kept between calls; ownership of the parts moves along with them.
 */
#include "core/transition/InterpolationHelpers.h"

namespace orvanta {
namespace {

InterpolationParts WithLerp(std::unique_ptr<InterpolationProgressor> progressor,
                            const BoxedValue& sourceValue, const BoxedValue& targetValue,
                            InterpolationValueType valueType) {
    // The lerp picks its strategy by the target's kind alone, so a source of another kind would
    // leave it invalid. A float source with a Vector3 target thus yields an empty pair: nothing is
    // converted, and the progressor passed in is destroyed.
    if (KindOf(sourceValue) != KindOf(targetValue)) {
        return {};
    }
    return {std::move(progressor),
            std::make_unique<InterpolationInterpolatorLerp>(sourceValue, targetValue, valueType)};
}

}

InterpolationParts ValueInterpolationHelper::GetLinearValueInterpolationArguments(
    float duration, const BoxedValue& sourceValue, const BoxedValue& targetValue,
    InterpolationValueType valueType) {
    // A duration of 0 is accepted: its inverse is infinite, which counts as valid and as finished
    // at once. A negative one still gives a pair, but its progressor reports itself invalid.
    return WithLerp(std::make_unique<InterpolationProgressorLinearTime>(duration), sourceValue,
                    targetValue, valueType);
}

InterpolationParts ValueInterpolationHelper::GetLinearCurveValueInterpolationArguments(
    float duration, std::optional<platform::Curve> curve, const BoxedValue& sourceValue,
    const BoxedValue& targetValue, InterpolationValueType valueType) {
    // A missing curve does not empty the pair; it shows only in the progressor's IsValid.
    return WithLerp(
        std::make_unique<InterpolationProgressorLinearTimeCurve>(duration, std::move(curve)),
        sourceValue, targetValue, valueType);
}

InterpolationParts ValueInterpolationHelper::GetSmoothDampValueInterpolationArguments(
    float smoothTime, float maxSpeed, const BoxedValue& targetValue,
    InterpolationValueType valueType) {
    // With no source there are no kinds to compare, so both parts are filled in for any target.
    // The progressor is done from the start, so the end of the move hangs on the interpolator's
    // IsDone.
    return {std::make_unique<InterpolationProgressorTrue>(),
            std::make_unique<InterpolationInterpolatorSmoothDamp>(targetValue, smoothTime, maxSpeed,
                                                                  valueType)};
}

NullInterpolationHelper::Result NullInterpolationHelper::FromParts(InterpolationParts parts) {
    return parts ? std::make_shared<NullInterpolation>(std::move(parts)) : nullptr;
}

NullInterpolationHelper::Result NullInterpolationHelper::GetLinearTimeInterpolation(
    float duration, const BoxedValue& sourceValue, const BoxedValue& targetValue,
    InterpolationValueType valueType) {
    return FromParts(ValueInterpolationHelper::GetLinearValueInterpolationArguments(
        duration, sourceValue, targetValue, valueType));
}

NullInterpolationHelper::Result NullInterpolationHelper::GetLinearCurveInterpolation(
    float duration, std::optional<platform::Curve> curve, const BoxedValue& sourceValue,
    const BoxedValue& targetValue, InterpolationValueType valueType) {
    return FromParts(ValueInterpolationHelper::GetLinearCurveValueInterpolationArguments(
        duration, std::move(curve), sourceValue, targetValue, valueType));
}

NullInterpolationHelper::Result NullInterpolationHelper::GetSmoothDampInterpolation(
    float smoothTime, float maxSpeed, const BoxedValue& targetValue,
    InterpolationValueType valueType) {
    return FromParts(ValueInterpolationHelper::GetSmoothDampValueInterpolationArguments(
        smoothTime, maxSpeed, targetValue, valueType));
}

PropertyInterpolationHelper::Result PropertyInterpolationHelper::GetValidPropertyInterpolation(
    platform::Object* source, std::optional<PropertyAccessor> property, InterpolationParts parts) {
    // Source and property are dereferenced below, so they are tested before anything is built.
    if (!source || !property || !parts) {
        return nullptr;
    }
    auto transition =
        std::make_shared<PropertyInterpolation>(*source, std::move(*property), std::move(parts));
    // Only the finished transition can be asked whether it is valid. A rejected one has no other
    // owner and is destroyed on return.
    return transition->IsValid() ? transition : nullptr;
}

PropertyInterpolationHelper::Result PropertyInterpolationHelper::FromParts(
    platform::Object* source, std::string_view propertyName, InterpolationParts parts) {
    // Empty parts have no interpolator whose target could be read below.
    if (!parts) {
        return nullptr;
    }
    // Read into a local first, because the call below moves `parts` in the same argument list,
    // whose order of evaluation is not fixed. The target's kind is enough: the timed pairs have
    // ends of one kind, and the damped pair is given no source.
    const ValueKind kind = KindOf(parts.interpolator->TargetValue());
    return GetValidPropertyInterpolation(
        source, PropertyInterpolation::GetPropertyInfo(propertyName, source, kind),
        std::move(parts));
}

PropertyInterpolationHelper::Result PropertyInterpolationHelper::GetLinearTimeInterpolation(
    platform::Object* source, std::string_view propertyName, float duration,
    const BoxedValue& sourceValue, const BoxedValue& targetValue,
    InterpolationValueType valueType) {
    return FromParts(source, propertyName,
                     ValueInterpolationHelper::GetLinearValueInterpolationArguments(
                         duration, sourceValue, targetValue, valueType));
}

PropertyInterpolationHelper::Result PropertyInterpolationHelper::GetLinearCurveInterpolation(
    platform::Object* source, std::string_view propertyName, float duration,
    std::optional<platform::Curve> curve, const BoxedValue& sourceValue,
    const BoxedValue& targetValue, InterpolationValueType valueType) {
    return FromParts(source, propertyName,
                     ValueInterpolationHelper::GetLinearCurveValueInterpolationArguments(
                         duration, std::move(curve), sourceValue, targetValue, valueType));
}

PropertyInterpolationHelper::Result PropertyInterpolationHelper::GetSmoothDampInterpolation(
    platform::Object* source, std::string_view propertyName, float smoothTime, float maxSpeed,
    const BoxedValue& targetValue, InterpolationValueType valueType) {
    return FromParts(source, propertyName,
                     ValueInterpolationHelper::GetSmoothDampValueInterpolationArguments(
                         smoothTime, maxSpeed, targetValue, valueType));
}

}
