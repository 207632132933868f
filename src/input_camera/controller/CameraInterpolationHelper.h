#pragma once

#include "core/transition/PropertyInterpolation.h"

namespace orvanta {

class CameraController;

/// Turns a template transition into transitions of a camera's properties.
class CameraInterpolationHelper {
public:
    static InterpolationValueType GetInterpolationValueTypeForProperty(
        std::string_view propertyName);

    /// The controller's smoothing for the property. Both stay as they are when it has none.
    static void GetCameraSmoothing(const CameraController& cc, std::string_view propertyName,
                                   float& smoothTime, float& maxSpeed);

    /// A transition with the template's timing, or without a template a linear one of a second.
    /// Null when the property is missing or the result would not be valid.
    static std::shared_ptr<PropertyInterpolation> GetPropertyInterpolation(
        const NullInterpolation* pattern, platform::Object* source, std::string_view propertyName,
        const BoxedValue& sourceValue, const BoxedValue& targetValue,
        InterpolationValueType valueType);

    /// Runs such a transition on the controller. False, also without a template, tells the caller
    /// to set the value at once.
    static bool AddPropertyInterpolation(CameraController* cc, const NullInterpolation* pattern,
                                         platform::Object* source, std::string_view propertyName,
                                         const BoxedValue& sourceValue,
                                         const BoxedValue& targetValue,
                                         InterpolationValueType valueType);
};

}
