#pragma once

#include "sample/kit/Node.h"

/// Pieces stand on the origin and face -z; those for a wall have their back at z = 0.
namespace orvanta::sample {

void AddTable(Builder builder, Vector3 size, Rgb top);
void AddChair(Builder builder, Rgb color);
void AddSofa(Builder builder, float width, Rgb color);
void AddBed(Builder builder);
/// A cupboard with `doors` fronts side by side.
void AddCupboard(Builder builder, Vector3 size, int doors, Rgb color);
/// Open shelves, filled with books or boxes of about `itemWidth`.
void AddShelves(Builder builder, Vector2 size, float itemWidth);
void AddPottedPlant(Builder builder, float height);
/// A framed abstract print around the origin.
void AddWallArt(Builder builder, Vector2 size, Rgb color);
/// A flat screen around the origin, whose picture goes to `screen`.
void AddDisplay(Builder builder, Builder screen, float width, const Finish& picture);
/// A shade whose lower rim is at the origin.
Shape LampShade(float radius, float height);

}
