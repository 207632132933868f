/*
 * Gathers a scene's surrounding light and writes it as uniforms. The ambient and reflected colours
 * come from the daylight when the sky material supports it, otherwise from three fixed colours,
 * and are cached between refreshes. Glow, intensities and the probe's factor are applied only
 * while writing, so the cache stays free of them.
 */
#include "platform/render/lighting/Environment.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/FindEnabled.h"
#include "platform/render/lighting/Daylight.h"
#include "platform/render/material/ColorSpace.h"
#include "platform/render/objects/Renderer.h"

namespace orvanta::platform {

namespace {

std::vector<Vector4> Scaled(const Surroundings& light, float factor) {
    return {Vector4(light[0] * factor, 1), Vector4(light[1] * factor, 1),
            Vector4(light[2] * factor, 1)};
}

}

Environment* Environment::Current() {
    const std::vector<Environment*> all = FindEnabled<Environment>();
    // With several enabled, the last one found wins; callers get null when there is none.
    return all.empty() ? nullptr : all.back();
}

void Environment::Refresh() {
    if (HasDaylightSky()) {
        const Daylight daylight = Daylight::Now();
        _ambient = daylight.Ambient(*_sky);
        _reflection = daylight.Reflection(*_sky);
    } else {
        // Without a daylight sky, ambient and reflection start from the same colours and differ
        // only by their intensities.
        _ambient =
            _reflection = {ToLinear(_skyColor), ToLinear(_horizonColor), ToLinear(_groundColor)};
    }
}

void Environment::WriteUniforms(PropertyBlock& uniforms) {
    // The first write refreshes even with automatic refresh off, since the ambient light is read
    // below and must exist by then.
    if (_autoRefresh || !_ambient) {
        Refresh();
    }
    const std::vector<ReflectionProbe*> probes = FindEnabled<ReflectionProbe>();
    // Without a probe the factor is 1, which leaves the reflection as it is.
    const float probe = probes.empty() ? 1 : probes.back()->Intensity();
    // A copy, because adding the glow to the cached value would make it brighter with each write
    // while automatic refresh is off.
    Surroundings ambient = *_ambient;
    const Vector3 glow = Renderer::GlowOfAll() * _glowShare;
    for (Vector3& direction : ambient) {
        direction += glow;
    }
    uniforms.Set("uAmbient", Scaled(ambient, _ambientIntensity));
    uniforms.Set("uReflection", Scaled(_reflection, _reflectionIntensity * probe));
    uniforms.SetFloat("uExposure", _exposure);
    uniforms.SetVector("uFog", {_fogDensity, _fogStart, 0, 0});
    // Stands for a plain sky; the daylight's horizon replaces it below.
    uniforms.SetColor("uFogColor", _horizonColor);
    if (HasDaylightSky()) {
        // Computed afresh on each write, so sky and fog follow the sun even while the cached
        // ambient light waits for a refresh.
        const Daylight daylight = Daylight::Now();
        uniforms.SetColor("uFogColor", daylight.Horizon(*_sky));
        daylight.WriteSkyUniforms(*_sky, uniforms);
    }
}

bool Environment::HasDaylightSky() const {
    // Having this property is what marks a material as a daylight sky; any other falls back to the
    // fixed colours.
    return _sky && _sky->HasProperty("_DayZenith");
}

void Environment::Describe(TypeBuilder<Environment>& type) {
    type.Field("Sky", &Environment::_sky)
        .Field("SkyColor", &Environment::_skyColor)
        .Field("HorizonColor", &Environment::_horizonColor)
        .Field("GroundColor", &Environment::_groundColor)
        .Field("AmbientIntensity", &Environment::_ambientIntensity)
        .Field("GlowShare", &Environment::_glowShare)
        .Field("ReflectionIntensity", &Environment::_reflectionIntensity)
        .Field("Exposure", &Environment::_exposure)
        .Field("FogDensity", &Environment::_fogDensity)
        .Field("FogStart", &Environment::_fogStart)
        .Field("AutoRefresh", &Environment::_autoRefresh)
        .Handler("Refresh", &Environment::Refresh);
}

void ReflectionProbe::Describe(TypeBuilder<ReflectionProbe>& type) {
    type.Field("Intensity", &ReflectionProbe::_intensity);
}

void Skybox::Describe(TypeBuilder<Skybox>& type) {
    type.Field("Material", &Skybox::_material);
}

}
