#pragma once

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

    /// Writes the lights that reach one item.
    void Select(const DrawItem& item, PropertyBlock& uniforms) const;

private:
    struct Source {
        /// A direction, or a place with one over its squared range in w.
        Vector4 position;
        Vector4 color;
        float strength = 0;
    };

    /// The strongest few as pairs of vectors, filled up with dark ones.
    static std::vector<Vector4> Strongest(std::vector<Source> sources, std::size_t count);

    void GatherSun(const Light& sun, bool needsShadows, PropertyBlock& uniforms);

    std::vector<Source> _pointLights;
    bool _hasShadows = false;
};

}
