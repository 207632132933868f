#pragma once

#include <vector>

#include "platform/ui/graphics/MaskAtlas.h"

namespace orvanta::platform {

struct UiVertex {
    Vector2 position{0};
    Color color;
    Vector2 mask = MaskAtlas::kSolid; ///< Texel of the mask atlas.
    Vector2 uv{0};                    ///< Place in the graphic's picture.
};

/// Lengths in the units of the rectangle.
struct BoxShape {
    float radius = 0;
    float outline = 0;   ///< Above 0, only a band this wide along the inside of the edge.
    float blur = 0;      ///< The edge fades over this distance to either side.
    bool hollow = false; ///< Leaves out the middle, where something opaque will cover it.
};

/// The triangles of one graphic, in the coordinates of its rectangle transform.
class UiMesh {
public:
    static constexpr int kQuadVertices = 6;
    /// What a vertex takes once a canvas draws it: a position, a colour and two texture points, in
    /// the canvas's mesh and in the device's copy of it.
    static constexpr std::size_t kDrawnBytesPerVertex =
        2 * (sizeof(Vector3) + sizeof(Color) + 2 * sizeof(Vector2));

    /// Starts again, for a graphic on which one unit covers `pixelScale` pixels.
    void Reset(float pixelScale);
    float PixelScale() const { return _pixelScale; }

    void AddQuad(Vector2 min, Vector2 max, Color color);
    void AddMask(const MaskAtlas::Entry& entry, Vector2 pen, Color color);
    void AddBox(const Rect& rect, const BoxShape& shape, Color color);
    /// `border` is left, top, right, bottom, in the same units as `pictureSize`.
    void AddNineSlice(const Rect& rect, Vector4 border, Vector2 pictureSize, Color color);

    std::vector<UiVertex> vertices;

private:
    void AddQuad(const UiVertex& low, const UiVertex& high);

    float _pixelScale = 1;
};

}
