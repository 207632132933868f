/*
 * Picks the scene's sun among the enabled lights and names the fields of a light for reflection.
 */
#include "platform/render/lighting/Light.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/FindEnabled.h"

namespace orvanta::platform {

// Null when no directional light is enabled, so callers have to check.
Light* Light::Sun() {
    Light* first = nullptr;
    for (Light* light : FindEnabled<Light>()) {
        if (light->_kind != LightKind::Directional) {
            continue;
        }
        if (light->_followsSky || light->_shadows != LightShadows::None) {
            return light;
        }
        // Only a fallback, as the search goes on: after a plain directional light, one with soft
        // shadows is still returned.
        first = first ? first : light;
    }
    return first;
}

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("Kind", &Light::_kind)
        .Field("Color", &Light::_color)
        .Field("Intensity", &Light::_intensity)
        .Field("Range", &Light::_range)
        .Field("Shadows", &Light::_shadows)
        .Field("ShadowStrength", &Light::_shadowStrength)
        .Field("ShadowSoftness", &Light::_shadowSoftness)
        .Field("ShadowRange", &Light::_shadowRange)
        .Field("FollowsSky", &Light::_followsSky);
}

}
