#pragma once

#include "sample/kit/Node.h"

namespace orvanta::sample {

/// Millimetres, as the configurator's resource file states them.
namespace battery {
inline constexpr int kWidth = 600;
inline constexpr int kDepth = 360;
inline constexpr int kPackHeight = 200;
inline constexpr int kBaseHeight = 140;
inline constexpr int kGapWidth = 60;
inline constexpr int kGapHeight = 8;
inline constexpr int kGroundDistance = 30;
/// The largest system, in units and stacks.
inline constexpr int kRowLimit = 10;
inline constexpr int kColumnLimit = 4;
}

/// Each unit stands on the origin. The base's feet reach down by the ground distance.
void AddBatteryBase(Builder builder);
void AddBatteryPack(Builder builder);
/// The control unit that ends a stack, as high as a pack.
void AddBatteryTop(Builder builder);
/// The guide pins and the plug that the next unit sits on, at the height of `top` millimetres.
void AddBatteryCoupling(Builder builder, int top);
/// A base, `units` - 1 packs and the control unit, standing on the floor.
void AddBatteryStack(Builder builder, int units);
/// The same with a quarter of the triangles, to be seen from some metres away.
void AddPlainBatteryStack(Builder builder, int units);

}
