#pragma once

#include "platform/render/material/Material.h"
#include "platform/scene/Component.h"

#include <array>

namespace orvanta::platform {

/// Linear light that arrives from above, from the horizon and from below.
using Surroundings = std::array<Vector3, 3>;

/// The sky, ambient light, reflections and fog of a scene. Under a sky of the shader "Sky" they all
/// follow the sun; otherwise they have the three colours given here.
class Environment final : public Component {
public:
    /// The newest enabled one; null when no scene has any.
    static Environment* Current();

    Material* Sky() const { return _sky; }
    void SetSky(Material* sky) { _sky = sky; }

    /// Per metre beyond the start distance. The fog has the horizon's colour.
    float FogDensity() const { return _fogDensity; }
    void SetFogDensity(float density) { _fogDensity = density; }

    /// Takes ambient light and reflections from the sky as it is now. Unless "AutoRefresh" is
    /// switched off, that happens for every frame anyway.
    void Refresh();

    /// For the renderer: the uniforms of sky, ambient light, reflections and fog. The ambient light
    /// also takes in "GlowShare" of what glowing objects give off (Renderer::Glow).
    void WriteUniforms(PropertyBlock& uniforms);

    static void Describe(TypeBuilder<Environment>& type);

private:
    bool HasDaylightSky() const;

    Shared<Material> _sky;
    Color _skyColor{0.62f, 0.65f, 0.7f};
    Color _horizonColor{0.56f, 0.57f, 0.6f};
    Color _groundColor{0.4f, 0.4f, 0.4f};
    float _ambientIntensity = 1;
    float _glowShare = 0.1f;
    float _reflectionIntensity = 1;
    float _exposure = 1;
    float _fogDensity = 0;
    float _fogStart = 0;
    bool _autoRefresh = true;

    std::optional<Surroundings> _ambient;
    Surroundings _reflection;
};

/// Scales the reflections of the surroundings, everywhere in the scene.
class ReflectionProbe final : public Component {
public:
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    static void Describe(TypeBuilder<ReflectionProbe>& type);

private:
    float _intensity = 1;
};

/// A sky for the camera beside it, in place of the environment's.
class Skybox final : public Component {
public:
    platform::Material* Material() const { return _material; }
    void SetMaterial(platform::Material* material) { _material = material; }

    static void Describe(TypeBuilder<Skybox>& type);

private:
    Shared<platform::Material> _material;
};

}
