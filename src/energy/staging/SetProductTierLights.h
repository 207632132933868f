#pragma once

#include "core/values/BoolEnum.h"
#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Light;
}

/// Switches the objects of the lights tagged "LightMain" and "LightCamera". It sees only active
/// lights, so it cannot bring back one that it has switched off.
class SetProductTierLights final : public platform::Component {
public:
    void SetLights();
    /// Unset leaves the light alone.
    static void SetLight(std::string_view tag, BoolEnum value,
                         const std::vector<platform::Light*>& lights);

    static void Describe(platform::TypeBuilder<SetProductTierLights>& type);

private:
    BoolEnum _setMainLight = BoolEnum::Unset;
    BoolEnum _setCameraLight = BoolEnum::Unset;
};

}
