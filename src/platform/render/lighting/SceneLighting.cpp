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

constexpr std::size_t kMaxLights = 8;

Vector3 Radiance(const Light& light) {
    return ToLinear(light.Color()) * light.Intensity();
}

}

void SceneLighting::Gather(bool needsShadows) {
    PropertyBlock uniforms;
    Environment* environment = Environment::Current();
    Environment plain;
    (environment ? *environment : plain).WriteUniforms(uniforms);

    const Light* sun = Light::Sun();
    uniforms.SetVector("uSunDirection", {kUp, 0});
    if (sun) {
        GatherSun(*sun, needsShadows, uniforms);
    }
    for (const Light* light : FindEnabled<Light>()) {
        if (light == sun || light->Intensity() <= 0) {
            continue;
        }
        const Transform& place = light->GetTransform();
        const Vector4 color(Radiance(*light), 1);
        if (light->Kind() == LightKind::Directional) {
            _sources.push_back({{-place.Forward(), 0}, color});
        } else if (light->Range() > 0) {
            _sources.push_back({{place.Position(), 1 / (light->Range() * light->Range())}, color});
        }
    }
    DrawState::Current().view = std::move(uniforms);
}

void SceneLighting::Select(const DrawItem& item, PropertyBlock& uniforms) const {
    static const PropertyId kShadows("SHADOWS");
    static const PropertyId kCount("uLightCount");
    static const PropertyId kPositions("uLightPosition");
    static const PropertyId kColors("uLightColor");

    std::vector<std::pair<float, const Source*>> reaching;
    for (const Source& source : _sources) {
        const Vector3 place = source.position;
        const float faded =
            SquaredLength(item.bounds.ClosestPoint(place) - place) * source.position.w;
        if (faded < 1) {
            reaching.emplace_back((1 - faded) * glm::length(Vector3(source.color)), &source);
        }
    }
    if (reaching.size() > kMaxLights) {
        std::ranges::sort(reaching, std::greater());
        reaching.resize(kMaxLights);
    }
    std::vector<Vector4> positions;
    std::vector<Vector4> colors;
    for (const auto& [weight, source] : reaching) {
        positions.push_back(source->position);
        colors.push_back(source->color);
    }
    uniforms.SetInt(kShadows, _hasShadows && item.receivesShadows);
    uniforms.SetInt(kCount, static_cast<int>(reaching.size()));
    uniforms.Set(kPositions, std::move(positions));
    uniforms.Set(kColors, std::move(colors));
}

void SceneLighting::GatherSun(const Light& sun, bool needsShadows, PropertyBlock& uniforms) {
    Vector3 direction = -sun.GetTransform().Forward();
    Vector3 color = Radiance(sun);
    if (sun.FollowsSky()) {
        const Daylight daylight(direction);
        direction = daylight.TowardsLight();
        color *= daylight.LightTint();
    }
    uniforms.SetVector("uSunDirection", {direction, 0});
    uniforms.SetVector("uSunColor", {color, 1});

    _hasShadows = needsShadows && sun.Shadows() != LightShadows::None && Graphics::IsAvailable();
    if (_hasShadows) {
        ShadowMap& map = RuntimeLocal<ShadowMap>();
        map.Update(sun, direction);
        map.WriteUniforms(sun, uniforms);
        uniforms.SetInt("SOFT_SHADOWS",
                        sun.Shadows() == LightShadows::Soft && Quality::Settings().softShadows);
    }
}

}
