/*
 * Makes camera transitions in two steps. A preset's timing first becomes a template that knows
 * nothing of any camera, then TransitionTo binds that template to one property of a controller and
 * a target value. Null at either step means there is no transition, and the caller decides how the
 * value is then set.
 */
#include "input_camera/staging/TransitionSettings.h"

#include "core/transition/InterpolationHelpers.h"
#include "input_camera/controller/CameraInterpolationHelper.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

std::shared_ptr<NullInterpolation> TransitionSettings::MakeTemplate(Kind kind) const {
    constexpr InterpolationValueType kPlain = InterpolationValueType::Default;
    switch (kind) {
        case Kind::Linear:
            // The range 0 to 1 is neutral; the real target comes in with TransitionTo.
            return NullInterpolationHelper::GetLinearTimeInterpolation(_fDuration, 0.0f, 1.0f,
                                                                       kPlain);
        case Kind::LinearCurve:
            return NullInterpolationHelper::GetLinearCurveInterpolation(_fDuration, _curve, 0.0f,
                                                                        1.0f, kPlain);
        case Kind::SmoothDamp:
            return NullInterpolationHelper::GetSmoothDampInterpolation(_fSmoothTime, _fMaxSpeed,
                                                                       1.0f, kPlain);
        default:
            return nullptr;
    }
}

CameraController::Transition TransitionTo(CameraController& cc, std::string_view propertyName,
                                          const BoxedValue& value,
                                          const NullInterpolation* pattern) {
    // The lookup goes by name and by the kind of the value, so a Vector3 offered for a float
    // property is meant to find no match and give null.
    const auto property = PropertyInterpolation::GetPropertyInfo(propertyName, &cc, KindOf(value));
    if (!pattern || !property) {
        return nullptr;
    }
    // The value type is chosen by property name, not taken from the template, so one template can
    // serve both an angle and a point.
    return CameraInterpolationHelper::GetPropertyInterpolation(
        pattern, &cc, propertyName, property->get(), value,
        CameraInterpolationHelper::GetInterpolationValueTypeForProperty(propertyName));
}

// Presets pull these fields in through Base, so a field added here reaches both setter components.
void TransitionSettings::Describe(platform::TypeBuilder<TransitionSettings>& type) {
    type.Field("_sID", &TransitionSettings::_sID)
        .Field("_fDuration", &TransitionSettings::_fDuration)
        .Field("_curve", &TransitionSettings::_curve)
        .Field("_fSmoothTime", &TransitionSettings::_fSmoothTime)
        .Field("_fMaxSpeed", &TransitionSettings::_fMaxSpeed);
}

}
