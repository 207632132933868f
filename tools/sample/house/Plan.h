#pragma once

#include "sample/kit/Space.h"

/// The measures that the building, its rooms and the garden share.
namespace orvanta::sample::plan {

inline constexpr float kHalfWidth = 5;
inline constexpr float kHalfDepth = 4;
inline constexpr float kWall = 0.3F;
inline constexpr float kInnerHalfWidth = kHalfWidth - kWall;
/// Where the building is cut open when its facade fades.
inline constexpr float kSection = kWall - kHalfDepth;
/// The back walls of the rooms that the cut shows.
inline constexpr float kRoomBack = 0;
inline constexpr float kBasementBack = -1.9F;

inline constexpr float kSlab = 0.28F;
inline constexpr float kBasementFloor = -2.6F;
inline constexpr float kGroundFloor = 0.15F;
inline constexpr float kUpperFloor = 3;
inline constexpr float kEaves = 5.6F;

/// The southern end of the ground that fades to show the basement.
inline constexpr float kPitEnd = -12;
inline constexpr float kPaved = 0.03F;
inline constexpr Vector3 kCarport{9.2F, kPaved, -1.2F};
inline constexpr Vector3 kHeatPump{-6.6F, 0, -2.9F};
inline constexpr Vector3 kGridCabinet{-6.7F, 0, -8.2F};

/// The colour of cut faces.
inline constexpr Rgb kSectionColor = 0x39424D;

}
