#pragma once

#include <functional>
#include <vector>

#include "sample/kit/Shape.h"

namespace orvanta::sample {

using Outline = std::vector<Vector2>;
using Path = std::vector<Vector3>;

/// A box between two corners, with softly shaded chamfers when `bevel` is above 0.
Shape Box(Vector3 from, Vector3 to, float bevel = 0);
/// A box of the given size that stands on the origin.
Shape Block(Vector3 size, float bevel = 0);

/// `from` to `to` in equal steps of at most `cell`, both ends included.
std::vector<float> Steps(float from, float to, float cell);
/// A grid in the xy plane that faces -z. Cells whose middle `keep` refuses are left out.
Shape Grid(const std::vector<float>& xs, const std::vector<float>& ys,
           const std::function<bool(Vector2)>& keep = {});
/// A level sheet between two (x, z) corners; small cells let it take baked occlusion.
Shape Floor(Vector2 from, Vector2 to, float y, float cell);
/// A rectangle around the origin that faces -z and shows a whole texture.
Shape Card(Vector2 size);
/// A circle around the origin that faces -z and shows a whole texture.
Shape Disc(float radius, int sides);

/// A counter-clockwise rectangle around the origin.
Outline RoundedRectangle(Vector2 size, float radius, int cornerSteps = 4);
/// A convex, counter-clockwise outline drawn out from z = 0 to z = depth.
Shape Prism(const Outline& outline, float depth, float bevel = 0);
/// A profile of (radius, height) points, listed from the bottom up, turned about y.
Shape Lathe(const Outline& profile, int sides);
/// A closed cylinder that stands on the origin.
Shape Cylinder(float radius, float height, int sides, float bevel = 0);
/// A soft curve between the ends of a path, drawn towards its corners.
Path Smoothed(Path path);
/// An open pipe along a path, its corners rounded by `bend`; u counts metres along it.
Shape Tube(const Path& path, float radius, int sides = 6, float bend = 0);
/// A smooth, closed skin over convex rings that have the same number of points.
Shape Loft(const std::vector<Path>& rings);
/// A faceted, slightly uneven ball of radius 1 with 20 x 4^detail faces, for foliage.
Shape Clump(int detail, Dice& dice);

}
