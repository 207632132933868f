#pragma once

#include "sample/kit/Node.h"

/// Plants stand on the origin; `dice` makes each differ from the last.
namespace orvanta::sample {

/// A leafy tree whose crown is made of `clumps` balls.
void AddTree(Builder builder, float height, int clumps, Dice& dice);
void AddConifer(Builder builder, float height, Dice& dice);
void AddShrub(Builder builder, float radius, Rgb color, Dice& dice);
/// A clipped hedge between two (x, z) points.
void AddHedge(Builder builder, Vector2 from, Vector2 to, float height, Dice& dice);

}
