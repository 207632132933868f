#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class ReflectionProbe;
}

/// Sets the fog's density from a curve over the hours of the day.
class FogByTimeOfDay final : public platform::Component {
public:
    void HandleTimeOfDayChanged(int timeOfDay);

    static void Describe(platform::TypeBuilder<FogByTimeOfDay>& type);

private:
    platform::Curve _curveIntensity;
};

/// Sets the strength of reflections from a curve over the hours of the day.
class UpdateReflectionProbe final : public platform::Component {
public:
    void HandleTimeChange(int time);

    static void Describe(platform::TypeBuilder<UpdateReflectionProbe>& type);

private:
    Ref<platform::ReflectionProbe> _reflectionProbeEnvironment;
    platform::Curve _intensity;
};

/// Refreshes the ambient light once the clock has moved far enough, in either direction.
class UpdateLightingDelayed final : public platform::Component {
public:
    void HandleTimeOfDayChanged(int minuteOfDay);

    static void Describe(platform::TypeBuilder<UpdateLightingDelayed>& type);

private:
    /// In minutes.
    int _timeFrame = 30;
    std::optional<std::int64_t> _timeLastUpdate;
};

}
