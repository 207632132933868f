#pragma once

#include "platform/math/Geometry.h"
#include "platform/render/material/PropertyBlock.h"

namespace orvanta::platform {

class Light;
struct DrawItem;

/// The lights of one camera render, as the uniforms that Lighting.glsl reads.
class SceneLighting {
public:
    /// Writes what is the same for all objects into the draw state. With `needsShadows`, it first
    /// brings the shadow map up to date.
    void Gather(bool needsShadows);

    /// Writes the lights that reach one item. Only an item that some light reaches is drawn with
    /// the shader's point lights. True when none does now, but a lamp that is off or dark could:
    /// the variant with them has to be ready before it lights up.
    bool Select(const DrawItem& item, PropertyBlock& uniforms) const;

private:
    struct Source {
        /// A direction, or a place with one over its squared range in w.
        Vector4 position;
        Vector4 color;
        float strength = 0;
    };

    /// The strongest few as pairs of vectors, filled up with dark ones.
    static std::vector<Vector4> Strongest(std::vector<Source> sources, std::size_t count);
    /// Those of the point lights whose range takes in part of the box, weaker with distance.
    static std::vector<Source> Reaching(const std::vector<Source>& sources, const Bounds& bounds);

    void GatherSun(const Light& sun, bool needsShadows, PropertyBlock& uniforms);

    std::vector<Source> _pointLights;
    /// Every point light, also those that are off.
    std::vector<Source> _lamps;
    bool _hasShadows = false;
};

}
