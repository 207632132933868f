#pragma once

#include "platform/base/Types.h"

namespace orvanta {

/// Lines over the screen, for use in the immediate GUI's pass: pixels from the top left.
/// A transparency scales the colour's alpha, and holds for all later lines of either kind until
/// another is given.
class Drawing {
public:
    /// A line that is next to nothing long is left out.
    static void DrawLine(Vector2 pointA, Vector2 pointB, Color color, float width, bool antiAlias,
                         std::optional<float> transparency = {});
    static void BezierLine(Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent,
                           Color color, float width, bool antiAlias, int segments,
                           std::optional<float> transparency = {});

    /// A band as long as the segment, centred on it. An anti-aliased one is three times as thick,
    /// and fades out over its outer thirds.
    static void DrawLineMac(Vector2 pointA, Vector2 pointB, Color color, float width,
                            bool antiAlias);
    /// The other placement: the same band moved across and along itself, and drawn however short
    /// it is.
    static void DrawLineWindows(Vector2 pointA, Vector2 pointB, Color color, float width,
                                bool antiAlias);

    /// The point at `t` of the curve with the control points s, st, et and e.
    static Vector2 CubeBezier(Vector2 s, Vector2 st, Vector2 e, Vector2 et, float t);
    static Matrix4 TranslationMatrix(Vector3 offset);
};

}
