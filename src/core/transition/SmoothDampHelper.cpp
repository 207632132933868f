#include "core/transition/SmoothDampHelper.h"

#include "platform/math/SmoothDamp.h"
#include "platform/scene/Time.h"

namespace orvanta {

template <class T, SmoothDampHelper::SmoothDampType kTreatment>
BoxedValue SmoothDampHelper::SmoothDampHelperOf<T, kTreatment>::SmoothDamp(
    const BoxedValue& source, const BoxedValue& target) {
    const float deltaTime = platform::Time::Delta();
    const T& from = std::get<T>(source);
    const T& to = std::get<T>(target);
    if constexpr (kTreatment == SmoothDampType::Angle) {
        return PerComponent(from, to, [&](float a, float b, int index) {
            return platform::SmoothDampAngle(a, b, this->Axis(index), SmoothTime(), MaxSpeed(),
                                             deltaTime);
        });
    } else {
        return platform::SmoothDamp(from, to, this->_velocity, SmoothTime(), MaxSpeed(), deltaTime);
    }
}

SmoothDampHelper::Strategy SmoothDampHelper::GetSmoothDampHelper(ValueKind kind,
                                                                 SmoothDampType type) {
    return VisitKind(kind, [=]<class T>(T) -> Strategy {
        if (type == SmoothDampType::Angle) {
            return std::make_unique<SmoothDampHelperOf<T, SmoothDampType::Angle>>();
        }
        return std::make_unique<SmoothDampHelperOf<T, SmoothDampType::Default>>();
    });
}

SmoothDampHelper::Strategy SmoothDampHelper::GetSmoothDampHelper(ValueKind kind, float smoothTime,
                                                                 float maxSpeed,
                                                                 SmoothDampType type) {
    Strategy helper = GetSmoothDampHelper(kind, type);
    helper->SetSmoothTime(smoothTime);
    helper->SetMaxSpeed(maxSpeed);
    return helper;
}

SmoothDampHelper::Strategy SmoothDampHelper::GetSmoothDampHelper(ValueKind kind, float smoothTime,
                                                                 float maxSpeed,
                                                                 InterpolationValueType type) {
    if (type == InterpolationValueType::Angle) {
        return GetSmoothDampHelper(kind, smoothTime, maxSpeed, SmoothDampType::Angle);
    }
    if (kind == ValueKind::Float && type != InterpolationValueType::Default) {
        return nullptr;
    }
    return GetSmoothDampHelper(kind, smoothTime, maxSpeed, SmoothDampType::Default);
}

SmoothDampHelper::SmoothDampType SmoothDampHelper::GetSmoothDampType(
    const SmoothDampHelperBase* helper) {
    return helper ? helper->Treatment() : SmoothDampType::Default;
}

InterpolationValueType SmoothDampHelper::GetInterpolationValueType(
    const SmoothDampHelperBase* helper) {
    const bool isAngle = GetSmoothDampType(helper) == SmoothDampType::Angle;
    return isAngle ? InterpolationValueType::Angle : InterpolationValueType::Default;
}

}
