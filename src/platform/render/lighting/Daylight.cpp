/*
 * Derives the colours of sky, ambient light and main light from the height of the sun alone, apart
 * from the light's direction. Ramps between the named heights blend day, dusk and night, and the
 * sky material supplies the colours. Ambient builds on Reflection, which in turn uses the same
 * zenith and horizon as the sky uniforms, so that lighting and sky change together.
 */
#include "platform/render/lighting/Daylight.h"

#include "platform/math/Scalar.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/material/ColorSpace.h"
#include "platform/scene/Transform.h"

namespace orvanta::platform {

namespace {

// Heights of the sun.
constexpr float kFullDay = 0.36f;
constexpr float kFullSunlight = 0.1f;
constexpr float kSunset = -0.03f;
constexpr float kFullNight = -0.2f;
constexpr float kLowestLight = 0.26f;

const Vector3 kTowardsMoon = glm::normalize(Vector3(-0.45f, 0.75f, -0.5f));
const Vector3 kMoonlight(0.07f, 0.1f, 0.19f);
const Vector3 kLowSunlight(1.15f, 0.6f, 0.3f);
const Vector3 kLuminance(0.2126f, 0.7152f, 0.0722f);

/// The eye discounts the sky's blue; at full saturation, shadows would look painted.
constexpr float kAmbientSaturation = 0.5f;
constexpr float kAmbientLevel = 0.78f;
constexpr float kHorizonShare = 0.5f;

Vector3 Muted(Vector3 light) {
    // Halfway between the light and a grey of equal luminance: pure red (1, 0, 0) becomes about
    // (0.61, 0.11, 0.11).
    return glm::mix(Vector3(glm::dot(light, kLuminance)), light, kAmbientSaturation);
}

}

Daylight Daylight::Now() {
    const Light* sun = Light::Sun();
    // The light shines along its forward axis, so the sun lies the other way.
    return Daylight(sun ? -sun->GetTransform().Forward() : kUp);
}

Vector3 Daylight::TowardsLight() const {
    if (_towardsSun.y < kSunset) {
        return kTowardsMoon;
    }
    // Raised before normalising, so the result ends slightly under the limit: a sun at height 0.1
    // gives about 0.253.
    return glm::normalize(
        Vector3(_towardsSun.x, std::max(_towardsSun.y, kLowestLight), _towardsSun.z));
}

Vector3 Daylight::LightTint() const {
    const Vector3 sunlight = glm::mix(kLowSunlight, Vector3(1), Ramp(kFullSunlight, kFullDay));
    // Both weights are zero at kSunset, so the light is black at the moment TowardsLight jumps
    // from sun to moon.
    return sunlight * Ramp(kSunset, kFullSunlight) + kMoonlight * Night();
}

Color Daylight::Horizon(const Material& sky) const {
    return Blend(sky.GetColor("_DayHorizon"), sky.GetColor("_DuskHorizon"),
                 sky.GetColor("_NightHorizon"));
}

Surroundings Daylight::Ambient(const Material& sky) const {
    const auto [zenith, horizon, ground] = Reflection(sky);
    // Full from sunset downwards and gone by full day.
    const Vector3 glow = ToLinear(sky.GetColor("_NightAmbient")) * (1 - Ramp(kSunset, kFullDay));
    const Vector3 above = Muted(glm::mix(zenith, horizon, kHorizonShare)) * kAmbientLevel + glow;
    const Vector3 below = Muted(ground) + glow / 2.0f;
    // The middle direction leans towards the sky: 0.8 above and 0.4 below give 0.7.
    return {above, (above * 3.0f + below) / 4.0f, below};
}

Surroundings Daylight::Reflection(const Material& sky) const {
    const Vector3 horizon = ToLinear(Horizon(sky));
    // The ground is lit by the horizon, so it darkens along with it at night.
    return {ToLinear(Zenith(sky)), horizon, ToLinear(sky.GetColor("_GroundColor")) * horizon};
}

void Daylight::WriteSkyUniforms(const Material& sky, PropertyBlock& uniforms) const {
    const Vector3 sun = glm::mix(kLowSunlight, Vector3(1), Ramp(kSunset, kFullDay)) * (1 - Night());
    uniforms.Set("uSky",
                 std::vector{Zenith(sky).ToVector(), Horizon(sky).ToVector(), Vector4(sun, 1)});
    uniforms.SetVector("uSkySun", {_towardsSun, Night() * Night()});
}

Color Daylight::Zenith(const Material& sky) const {
    return Blend(sky.GetColor("_DayZenith"), sky.GetColor("_DuskZenith"),
                 sky.GetColor("_NightZenith"));
}

Color Daylight::Blend(Color day, Color dusk, Color night) const {
    // At height 0.18 this is half dusk and half day; night only mixes in below kSunset.
    return Lerp(Lerp(dusk, day, Ramp(0, kFullDay)), night, Night());
}

float Daylight::Ramp(float from, float to) const {
    // The range may also run downwards, as in Night: from -0.03 to -0.2, a height of -0.115 gives
    // 0.5.
    return SmoothStep(0, 1, InverseLerp(from, to, _towardsSun.y));
}

float Daylight::Night() const {
    return Ramp(kSunset, kFullNight);
}

}
