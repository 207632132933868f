#pragma once

#include "platform/render/lighting/Environment.h"

namespace orvanta::platform {

/// How sky and light look while the sun stands in a direction.
class Daylight {
public:
    explicit Daylight(Vector3 towardsSun) : _towardsSun(towardsSun) {}

    /// For the scene's sun, or for noon without one.
    static Daylight Now();

    /// The sun by day and the moon by night, never so low that shadows have no end.
    Vector3 TowardsLight() const;
    /// A linear factor on that light's own colour.
    Vector3 LightTint() const;

    /// These take their colours from a material of the shader "Sky".
    Color Horizon(const Material& sky) const;
    Surroundings Ambient(const Material& sky) const;
    Surroundings Reflection(const Material& sky) const;
    void WriteSkyUniforms(const Material& sky, PropertyBlock& uniforms) const;

private:
    Color Zenith(const Material& sky) const;
    Color Blend(Color day, Color dusk, Color night) const;
    /// From 0 at one height of the sun to 1 at another; a height is the elevation's sine.
    float Ramp(float from, float to) const;
    float Night() const;

    Vector3 _towardsSun;
};

}
