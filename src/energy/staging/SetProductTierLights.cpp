/*
 * Collects the lights in one search and uses that list for both tags, switching the object that
 * owns each match.
 */
#include "energy/staging/SetProductTierLights.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/lighting/Light.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void SetProductTierLights::SetLights() {
    // With nothing to switch, the search through the scene is spared.
    if (_setMainLight == BoolEnum::Unset && _setCameraLight == BoolEnum::Unset) {
        return;
    }
    const std::vector<platform::Light*> lights = platform::FindComponents<platform::Light>();
    SetLight("LightMain", _setMainLight, lights);
    SetLight("LightCamera", _setCameraLight, lights);
}

void SetProductTierLights::SetLight(std::string_view tag, BoolEnum value,
                                    const std::vector<platform::Light*>& lights) {
    // Only the first light with the tag is taken; others that share it are left alone. The list
    // must hold no null entries, since each one is dereferenced.
    const auto light = std::ranges::find_if(
        lights, [&](const platform::Light* each) { return each->Owner().Tag() == tag; });
    if (value != BoolEnum::Unset && light != lights.end()) {
        (*light)->Owner().SetActive(BoolEnumHelper::IsTrue(value));
    }
}

void SetProductTierLights::Describe(platform::TypeBuilder<SetProductTierLights>& type) {
    type.Field("_setMainLight", &SetProductTierLights::_setMainLight)
        .Field("_setCameraLight", &SetProductTierLights::_setCameraLight)
        .Handler("SetLights", &SetProductTierLights::SetLights);
}

}
