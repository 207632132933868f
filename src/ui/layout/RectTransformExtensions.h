/*
 * Reads and sets a rectangle's place by its corners in world units. The setters convert a corner
 * to the pivot's position, using the scaled size, and expect a rectangle that is not rotated.
 */
#pragma once

#include "platform/ui/layout/RectTransform.h"

namespace orvanta {

/// A rectangle's corners and size in world units.
class RectTransformExtensions {
public:
    using RectTransform = platform::RectTransform;

    static Vector2 BottomLeft(const RectTransform& rect) { return rect.WorldCorners()[0]; }
    static Vector2 TopRight(const RectTransform& rect) { return rect.WorldCorners()[2]; }
    static void SetBottomLeft(RectTransform& rect, Vector3 position) {
        // For size (200, 100) and a central pivot, a bottom left of (10, 20) puts the pivot at
        // (110, 70).
        rect.SetPosition(position + Vector3(rect.Pivot() * Size(rect), 0));
    }
    static void SetTopRight(RectTransform& rect, Vector3 position) {
        // Subtracts the part beyond the pivot: a top right of (210, 120) gives (110, 70) as well.
        rect.SetPosition(position - Vector3((1.0f - rect.Pivot()) * Size(rect), 0));
    }
    static Vector2 Size(const RectTransform& rect) {
        // Includes the scale: a width of 100 at scale 2 is 200.
        return rect.Size() * Vector2(rect.WorldScale());
    }
    static Vector2 LocalSize(const RectTransform& rect) { return rect.Size(); }
};

}
