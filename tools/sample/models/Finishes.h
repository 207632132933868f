#pragma once

#include <string>

#include "sample/kit/Material.h"
#include "sample/paint/Brand.h"

namespace orvanta::sample {

inline constexpr Rgb kCasingWhite = 0xF3F4F5;
inline constexpr Rgb kAnthracite = 0x3A4048;
inline constexpr Rgb kRubber = 0x1E2125;
inline constexpr Rgb kAluminium = 0xCDD2D8;
inline constexpr Rgb kOak = 0xC99B66;

Finish Matte(Rgb color);
Finish Gloss(Rgb color);
Finish Metal(Rgb color);

Finish Planks(Rgb color);
Finish Paving(Rgb color);
Finish RoofTiles(Rgb color);

/// Materials with a second state, named like the first with "On" added.
Finish Lamp();
Finish WindowGlass();
Finish Television();
Finish Monitor();
Finish Oven();
Finish Indicator();
Finish Cable();

/// A status light that is always on.
Finish StatusLight();
/// A drawing on an opaque surface; `glow` above 0 makes it a display.
Finish Print(const std::string& name, glm::ivec2 pixels, float glow,
             const Canvas::Drawing& drawing);

}
