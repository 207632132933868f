#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace orvanta {

class FadeObjectsHelper;

/// Fades objects by the current camera's elevation, through a curve over the range of angles.
class FadeByCameraAngleHelper final : public platform::Component {
public:
    void Update() override;

    static void Describe(platform::TypeBuilder<FadeByCameraAngleHelper>& type);

private:
    Ref<FadeObjectsHelper> fadeObjectsHelper;
    /// In degrees, in either order.
    float transparencyMinAngle = 0;
    float transparencyMaxAngle = 0;
    platform::Curve alphaValueMapping;
};

/// Fades objects out as the current camera comes near its target.
class FadeByCameraDistanceHelper final : public platform::Component {
public:
    void Update() override;

    static void Describe(platform::TypeBuilder<FadeByCameraDistanceHelper>& type);

private:
    Ref<FadeObjectsHelper> fadeObjectsHelper;
    float minDistance = 0;
    float maxDistance = 0;
};

}
