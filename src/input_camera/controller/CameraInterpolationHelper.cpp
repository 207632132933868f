/*
 * Builds property transitions from a template and hands them to a controller.
 * AddPropertyInterpolation is the entry that runs one: it has GetPropertyInterpolation combine the
 * template's parts with linear defaults, then adds the result to the controller. The other two
 * methods answer, by property name, how a value is interpolated and which smoothing applies to it.
 */
#include "input_camera/controller/CameraInterpolationHelper.h"

#include "core/transition/InterpolationHelpers.h"
#include "input_camera/controller/CameraController.h"

namespace orvanta {

InterpolationValueType CameraInterpolationHelper::GetInterpolationValueTypeForProperty(
    std::string_view propertyName) {
    const bool isAngle = propertyName == "Azimut" || propertyName == "Elevation";
    return isAngle ? InterpolationValueType::Angle : InterpolationValueType::Default;
}

void CameraInterpolationHelper::GetCameraSmoothing(const CameraController& cc,
                                                   std::string_view propertyName, float& smoothTime,
                                                   float& maxSpeed) {
    const CameraSmoothing* smoothing = cc.GetCameraSmoothing();
    if (!smoothing) {
        return;
    }
    // The three point properties share the target's smoothing. A name that matches neither this
    // test nor the next one gets the angle values.
    if (propertyName == "Position" || propertyName == "Target" || propertyName == "Destination") {
        smoothTime = smoothing->_fSmoothTimeTarget;
        maxSpeed = smoothing->_fMaxSpeedTarget;
    } else if (propertyName == "Distance") {
        smoothTime = smoothing->_fSmoothTimeDistance;
        maxSpeed = smoothing->_fMaxSpeedDistance;
    } else {
        smoothTime = smoothing->_fSmoothTimeAngle;
        maxSpeed = smoothing->_fMaxSpeedAngle;
    }
}

std::shared_ptr<PropertyInterpolation> CameraInterpolationHelper::GetPropertyInterpolation(
    const NullInterpolation* pattern, platform::Object* source, std::string_view propertyName,
    const BoxedValue& sourceValue, const BoxedValue& targetValue,
    InterpolationValueType valueType) {
    constexpr float kDefaultSeconds = 1.0f;
    // The linear parts come first as a fallback for each part on its own: a template with a
    // progressor but no interpolator keeps its timing and moves linearly.
    InterpolationParts parts = ValueInterpolationHelper::GetLinearValueInterpolationArguments(
        kDefaultSeconds, sourceValue, targetValue, valueType);
    if (pattern && pattern->Progressor()) {
        parts.progressor = pattern->Progressor()->GetCopy();
    }
    // The template's interpolator is copied onto the new end values, then given this property's
    // value type, since the template may have been made for another kind of value.
    if (pattern && pattern->Interpolator()) {
        parts.interpolator = pattern->Interpolator()->GetCopy(sourceValue, targetValue);
        parts.interpolator->SetValueType(valueType);
    }
    return PropertyInterpolationHelper::FromParts(source, propertyName, std::move(parts));
}

bool CameraInterpolationHelper::AddPropertyInterpolation(
    CameraController* cc, const NullInterpolation* pattern, platform::Object* source,
    std::string_view propertyName, const BoxedValue& sourceValue, const BoxedValue& targetValue,
    InterpolationValueType valueType) {
    // Without this test a null template would run the one-second default of
    // GetPropertyInterpolation, instead of telling the caller to set the value at once.
    if (!cc || !pattern) {
        return false;
    }
    const auto transition = GetPropertyInterpolation(pattern, source, propertyName, sourceValue,
                                                     targetValue, valueType);
    cc->AddValueInterpolation(transition, true);
    return transition != nullptr;
}

}
