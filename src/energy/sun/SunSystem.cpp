#include "energy/sun/SunSystem.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace orvanta {

namespace {

void FaceAwayFromSun(platform::Transform* transform, float azimut, float pitch) {
    if (transform) {
        transform->SetLocalEulerAngles({pitch, azimut + platform::kHalfTurn, 0});
    }
}

}

void SunSystem::HandleSolarAnglesChanged(SolarAngles::SolarAnglesData angles) {
    FaceAwayFromSun(_transform, angles.Azimut(),
                    platform::Clamp(angles.Elevation(), _elevationMin, _elevationMax));
}

void SunSystem::Describe(platform::TypeBuilder<SunSystem>& type) {
    type.Field("_transform", &SunSystem::_transform)
        .Field("_elevationMin", &SunSystem::_elevationMin)
        .Field("_elevationMax", &SunSystem::_elevationMax)
        .Handler("HandleSolarAnglesChanged", &SunSystem::HandleSolarAnglesChanged);
}

void StarAnimation::HandleSolarAnglesChanged(SolarAngles::SolarAnglesData angles) {
    FaceAwayFromSun(_transform, angles.Azimut(), 0);
}

void StarAnimation::Describe(platform::TypeBuilder<StarAnimation>& type) {
    type.Field("_transform", &StarAnimation::_transform)
        .Handler("HandleSolarAnglesChanged", &StarAnimation::HandleSolarAnglesChanged);
}

}
