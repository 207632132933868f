#pragma once

#include <optional>
#include <string>

#include "sample/kit/Node.h"

namespace orvanta::sample {

inline constexpr Vector2 kModuleSize{1.0F, 1.7F};
inline constexpr float kModuleGap = 0.02F;

struct ModuleDesign {
    std::string name = "Module";
    glm::ivec2 cells{6, 10};
    Rgb cellColor = 0x173A72;
    /// Nothing: clear glass shows between the cells.
    std::optional<Rgb> backsheet = 0xDCE3EA;
    /// Nothing: a bare glass edge with clamps.
    std::optional<Rgb> frame = 0xCDD2D8;
    /// Shares of a cell's width.
    float cellGap = 0.035F;
    float cutCorner = 0;
    /// How much the crystals of a cell differ in shade.
    float flakes = 0;
    int busBars = 3;
};

/// A module for close views, upright around the origin, with frame, junction box and leads.
void AddModule(Builder builder, const ModuleDesign& design);
/// A field of light-weight modules, upright around the origin.
void AddModuleField(Builder builder, int columns, int rows);

}
