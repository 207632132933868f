#pragma once

#include "sample/paint/Canvas.h"

namespace orvanta::sample {

inline constexpr Rgb kAccentBlue = 0x1A8ED3;
inline constexpr Rgb kDeepBlue = 0x0E3A5C;
inline constexpr Rgb kSunYellow = 0xFFC32B;
inline constexpr Rgb kOwnUseGreen = 0x3DB86B;
inline constexpr Rgb kNearBlack = 0x17202A;
inline constexpr Rgb kSlate = 0x55626F;
inline constexpr Rgb kMist = 0xE4EAF0;
inline constexpr Rgb kWhite = 0xFFFFFF;

enum class Symbol { Sun, Shield, Recycle, Check, Bolt, Home, Battery };

void DrawSymbol(Canvas& canvas, Symbol symbol, Vector2 centre, float radius, Rgb color);
/// The firm's sun and name, about 5.6 heights wide; `anchor` is the middle of its left edge.
void DrawLogo(Canvas& canvas, Vector2 anchor, float height, Rgb lettering);
/// A day of generation and consumption, as the devices' displays show it.
void DrawMiniChart(Canvas& canvas, Vector2 corner, Vector2 size);

}
