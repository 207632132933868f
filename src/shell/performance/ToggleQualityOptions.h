#pragma once

#include "platform/render/lighting/Light.h"
#include "platform/scene/Component.h"

#include <vector>

namespace orvanta {

namespace platform {
class PostEffectsProfile;
}

/// Switches costly features on and off, to find out what slows a device down.
class ToggleQualityOptions final : public platform::Component {
public:
    void PrintInfo();
    /// Multisampling, with the cameras off meanwhile.
    void ToggleQuality();
    void TogglePost();
    void ToggleAO();
    void ToggleShadows();

    static void Describe(platform::TypeBuilder<ToggleQualityOptions>& type);

private:
    struct LightItem {
        Ref<platform::Light> Light;
        /// What it had when it was first seen.
        platform::LightShadows Shadows;
    };

    static Routine SwitchAntiAliasing();

    Shared<platform::PostEffectsProfile> _profile;
    std::vector<LightItem> _lights;
};

}
