#pragma once

#include <vector>

#include "sample/kit/Node.h"

namespace orvanta::sample {

inline constexpr Rgb kPlaster = 0xFDF8EE;
inline constexpr Rgb kTiles = 0x6A717B;
inline constexpr Rgb kZinc = 0xA9B0B8;
inline constexpr Rgb kLawn = 0x93BF68;
inline constexpr Rgb kStone = 0xDDD3C3;

/// A window or door, in the coordinates of its wall.
struct Opening {
    Vector2 from;
    Vector2 to;
    /// 0 makes it the front door.
    int panes = 1;

    bool Holds(Vector2 point) const { return glm::clamp(point, from, to) == point; }
};

/// A plastered wall on a plinth, clad in timber within `cladding`. Seen from outside it runs from
/// the origin to the right. The glass goes into the child node "Windows".
void AddWall(Builder wall, Vector2 size, const std::vector<Opening>& openings,
             const Opening& cladding = {});

/// A tiled roof with gables and gutters, whose ridge runs along x above the origin.
struct PitchedRoof {
    static constexpr float kPitch = 35;
    /// How far the tiles lie above the plane of `Slope`.
    static constexpr float kThickness = 0.2F;

    float halfWidth;
    float halfDepth;
    float eaves;

    float Ridge() const;
    float SlopeLength() const;
    /// A builder whose origin is on the ridge and whose -z runs down the slope that faces `yaw`.
    Builder Slope(Builder builder, float yaw) const;
    void AddTo(Builder roof) const;
};

}
