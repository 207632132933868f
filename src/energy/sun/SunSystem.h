#pragma once

#include "energy/sun/SolarAngles.h"

namespace orvanta {

/// Turns a transform so that its +z points the way the sunlight goes, with north along +z.
class SunSystem final : public platform::Component {
public:
    void HandleSolarAnglesChanged(SolarAngles::SolarAnglesData angles);

    static void Describe(platform::TypeBuilder<SunSystem>& type);

private:
    Ref<platform::Transform> _transform;
    float _elevationMin = -90;
    float _elevationMax = 90;
};

/// Turns a transform about the vertical with the sun.
class StarAnimation final : public platform::Component {
public:
    void HandleSolarAnglesChanged(SolarAngles::SolarAnglesData angles);

    static void Describe(platform::TypeBuilder<StarAnimation>& type);

private:
    Ref<platform::Transform> _transform;
};

}
