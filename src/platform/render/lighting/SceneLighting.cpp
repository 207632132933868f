/*
 * Turns the scene's lights into shader uniforms in two stages. Gather runs first: it writes
 * environment, sun and fill lights into the draw state's view and keeps the point lights. Select
 * then runs for an item and picks from those lists the ones that reach its bounds. Gather appends
 * to the lists without emptying them, so a second call on the same object would count each point
 * light twice.
 */
#include "platform/render/lighting/SceneLighting.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/math/Vectors.h"
#include "platform/render/FindEnabled.h"
#include "platform/render/Quality.h"
#include "platform/render/camera/DrawList.h"
#include "platform/render/gl/DrawState.h"
#include "platform/render/lighting/Daylight.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/lighting/ShadowMap.h"
#include "platform/render/material/ColorSpace.h"

namespace orvanta::platform {

namespace {

// As in Lighting.glsl.
constexpr std::size_t kFillLights = 2;
constexpr std::size_t kPointLights = 8;

Vector3 Radiance(const Light& light) {
    return ToLinear(light.Color()) * light.Intensity();
}

}

void SceneLighting::Gather(bool needsShadows) {
    PropertyBlock uniforms;
    Environment* environment = Environment::Current();
    // Stands in with its default colours when the scene has no environment, so these uniforms are
    // written either way.
    Environment plain;
    (environment ? *environment : plain).WriteUniforms(uniforms);

    const Light* sun = Light::Sun();
    // A direction of length one even without a sun; GatherSun overwrites it.
    uniforms.SetVector("uSunDirection", {kUp, 0});
    if (sun) {
        GatherSun(*sun, needsShadows, uniforms);
    }
    std::vector<Source> fills;
    for (const Light* light : FindEnabled<Light>()) {
        if (light == sun || light->Intensity() <= 0) {
            continue;
        }
        const Transform& place = light->GetTransform();
        const Vector4 color(Radiance(*light), 1);
        const float range = light->Range();
        if (light->Kind() == LightKind::Directional) {
            fills.push_back({{-place.Forward(), 0}, color, light->Intensity()});
        } else if (range > 0) {
            // A range of 10 stores 0.01 in w, so that Reaching can work with squared distances and
            // needs no root.
            _pointLights.push_back(
                {{place.Position(), 1 / (range * range)}, color, light->Intensity()});
        }
    }
    for (const Light* lamp : FindComponents<Light>()) {
        if (lamp->Kind() == LightKind::Point && lamp->Range() > 0) {
            const float range = lamp->Range();
            // Strength 1 whatever the intensity, so that only distance decides in Reaching and a
            // lamp at intensity 0 still counts.
            _lamps.push_back({{lamp->GetTransform().Position(), 1 / (range * range)}, {}, 1});
        }
    }
    // Has to be read before the next line moves the list away.
    uniforms.SetInt("FILL_LIGHTS", !fills.empty());
    uniforms.Set("uFillLights", Strongest(std::move(fills), kFillLights));
    // Stored last, once GatherSun has added to the block and perhaps drawn the shadow map.
    DrawState::Current().view = std::move(uniforms);
}

bool SceneLighting::Select(const DrawItem& item, PropertyBlock& uniforms) const {
    static const PropertyId kShadows("SHADOWS");
    static const PropertyId kLit("POINT_LIGHTS");
    static const PropertyId kLights("uPointLights");

    const std::vector<Source> reaching = Reaching(_pointLights, item.bounds);
    uniforms.SetInt(kShadows, _hasShadows && item.receivesShadows);
    uniforms.SetInt(kLit, !reaching.empty());
    uniforms.Set(kLights, Strongest(reaching, kPointLights));
    return reaching.empty() && !Reaching(_lamps, item.bounds).empty();
}

std::vector<SceneLighting::Source> SceneLighting::Reaching(const std::vector<Source>& sources,
                                                           const Bounds& bounds) {
    std::vector<Source> reaching;
    for (Source source : sources) {
        const Vector3 place = source.position;
        // Falls from full strength to zero at the range. With intensity 2, range 10 and the box 5
        // away, it is 2 * (1 - 25 * 0.01) = 1.5; at 10 away it is 0 and the light is dropped.
        source.strength *=
            1 - SquaredLength(bounds.ClosestPoint(place) - place) * source.position.w;
        if (source.strength > 0) {
            reaching.push_back(source);
        }
    }
    return reaching;
}

std::vector<Vector4> SceneLighting::Strongest(std::vector<Source> sources, std::size_t count) {
    // Stable, so lights of equal strength keep their order and the choice between them does not
    // flip.
    std::ranges::stable_sort(sources, std::greater(), &Source::strength);
    // Cuts a longer list and pads a shorter one, so the array has the same length each time: one
    // fill light gives its own pair, then an upward direction with black.
    sources.resize(count, {Vector4(kUp, 0), Vector4(0)});
    std::vector<Vector4> pairs;
    for (const Source& source : sources) {
        pairs.insert(pairs.end(), {source.position, source.color});
    }
    return pairs;
}

void SceneLighting::GatherSun(const Light& sun, bool needsShadows, PropertyBlock& uniforms) {
    Vector3 direction = -sun.GetTransform().Forward();
    Vector3 color = Radiance(sun);
    if (sun.FollowsSky()) {
        const Daylight daylight(direction);
        // The shadow map below must use this direction too, or shadows would not match the light.
        direction = daylight.TowardsLight();
        color *= daylight.LightTint();
    }
    uniforms.SetVector("uSunDirection", {direction, 0});
    uniforms.SetVector("uSunColor", {color, 1});

    _hasShadows = needsShadows && sun.Shadows() != LightShadows::None && Graphics::IsAvailable();
    if (_hasShadows) {
        ShadowMap& map = RuntimeLocal<ShadowMap>();
        // Update goes first, because WriteUniforms reads the size and matrix of the map it has
        // drawn.
        map.Update(sun, direction);
        map.WriteUniforms(sun, uniforms);
        uniforms.SetInt("SOFT_SHADOWS",
                        sun.Shadows() == LightShadows::Soft && Quality::Settings().softShadows);
    }
}

}
