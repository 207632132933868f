/*
 * Two components change materials at run time. One clones a sky material, installs the clone in
 * the current environment and raises an event with that same clone, so whoever listens edits the
 * sky in use and not the source. The other moves an index round a colour list, writes the colour
 * into the object's material and then has the renderer update global illumination.
 */
#include "energy/environment/EnvironmentMaterials.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/lighting/Environment.h"

namespace orvanta {

using platform::Environment;

// The clone is made before SetSky, and `material` is not used afterwards, so the sky being
// replaced may itself be passed in, as SetMaterialFromEnvironment does.
void SetEnvironmentMaterial::SetMaterial(platform::Material* material) {
    if (!material || !Environment::Current()) {
        return;
    }
    const Shared<platform::Material> copy = material->Clone();
    Environment::Current()->SetSky(copy);
    SkyboxMaterialChanged.Raise(copy);
}

void SetEnvironmentMaterial::SetMaterialFromEnvironment() {
    SetMaterial(Environment::Current() ? Environment::Current()->Sky() : nullptr);
}

void SetEnvironmentMaterial::Describe(platform::TypeBuilder<SetEnvironmentMaterial>& type) {
    type.Field("SkyboxMaterialChanged", &SetEnvironmentMaterial::SkyboxMaterialChanged)
        .Handler("SetMaterial", &SetEnvironmentMaterial::SetMaterial)
        .Handler("SetMaterialFromEnvironment", &SetEnvironmentMaterial::SetMaterialFromEnvironment);
}

void RealtimeGIObjectLight::Next() {
    if (_colors.empty() || _materialAccess.Invalid()) {
        return;
    }
    _materialAccess.MakeUnique();
    // The first call takes colour 0, later ones the next: three colours give 0, 1, 2, 0. The
    // remainder also brings an index from a longer list back into range.
    _index = _index ? (*_index + 1) % _colors.size() : 0;
    if (platform::Material* material = _materialAccess.Material()) {
        material->SetColor("_EmissionColor", _colors[*_index]);
    }
    _materialAccess.Renderer()->UpdateGlobalIllumination();
}

void RealtimeGIObjectLight::Describe(platform::TypeBuilder<RealtimeGIObjectLight>& type) {
    type.Field("_materialAccess", &RealtimeGIObjectLight::_materialAccess)
        .Field("_colors", &RealtimeGIObjectLight::_colors)
        .Handler("Next", &RealtimeGIObjectLight::Next);
}

}
