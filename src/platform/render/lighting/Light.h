#pragma once

#include "platform/scene/Component.h"

namespace orvanta::platform {

enum class LightKind { Directional, Point };
enum class LightShadows { None, Hard, Soft };

/// A directional light shines along its transform's +z. One of them is the sun, which alone casts
/// shadows and appears in the sky. Two more count as fill lights, and each object gets the eight
/// point lights that matter most to it, without highlights.
class Light final : public Component {
public:
    /// The first directional light with shadows or that follows the sky, or else the first one.
    static Light* Sun();

    LightKind Kind() const { return _kind; }
    orvanta::Color Color() const { return _color; }
    void SetColor(orvanta::Color color) { _color = color; }
    /// At 1, a white surface that faces the light shows the light's colour.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// Where a point light has faded out, in metres.
    float Range() const { return _range; }

    LightShadows Shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }
    float ShadowStrength() const { return _shadowStrength; }
    /// The least width of a shadow's edge, in metres.
    float ShadowSoftness() const { return _shadowSoftness; }
    /// Things further from the world's origin along any axis cast no shadow.
    float ShadowRange() const { return _shadowRange; }

    /// Whether a sun reddens and fades as it sinks, and gives way to moonlight below the horizon.
    bool FollowsSky() const { return _followsSky; }

    static void Describe(TypeBuilder<Light>& type);

private:
    LightKind _kind = LightKind::Directional;
    orvanta::Color _color = orvanta::Color::White();
    float _intensity = 1;
    float _range = 10;
    LightShadows _shadows = LightShadows::None;
    float _shadowStrength = 1;
    float _shadowSoftness = 0;
    float _shadowRange = 30;
    bool _followsSky = false;
};

}
