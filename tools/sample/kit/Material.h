#pragma once

#include <memory>
#include <string>

#include "sample/kit/Space.h"
#include "sample/paint/Picture.h"

namespace orvanta::sample {

/// A metallic-roughness material. Colours are linear.
struct Material {
    std::string name;
    Vector3 color{1};
    float roughness = 0.9F;
    float metallic = 0;
    /// Below 1 the material is blended.
    float opacity = 1;
    Vector3 emission{0};
    /// Multiplies the colour and the emission.
    std::shared_ptr<const Picture> texture{};
    /// Above 0 the texture repeats every so many metres, whatever the shape's own mapping.
    float tile = 0;
    /// What a scene puts in this material's place while the thing is switched on.
    std::shared_ptr<const Material> switchedOn{};
};

/// A material with a tint. Tints go into the vertices, so many colours share one draw call.
struct Finish {
    std::shared_ptr<const Material> material;
    Vector3 tint{1};

    Finish Tinted(Rgb color) const { return {material, Linear(color)}; }
};

inline Finish MakeFinish(Material material) {
    return {std::make_shared<const Material>(std::move(material))};
}

}
