/*
 * Turns boxes, masks and nine-sliced pictures into quads of six vertices each. Positions are in
 * interface units while masks are in pixels, and the scale given to Reset converts between them,
 * so Reset must come before anything is added. Rounded, outlined and blurred boxes share small
 * masks from the atlas, of which the corners are copied and the middle is stretched.
 */
#include "platform/ui/graphics/UiMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvanta::platform {
namespace {

// Radius and blur both at this limit give a corner of 320 and a mask 641 wide, which the atlas
// still accepts.
constexpr float kLargestCorner = 160;
constexpr int kSlices = 3;

int WholePixels(float pixels) {
    // Anything above 0 gets at least one pixel, so a thin outline does not vanish; 0, negative
    // values and NaN give 0.
    return pixels > 0 ? static_cast<int>(std::lround(std::clamp(pixels, 1.0f, kLargestCorner))) : 0;
}

Mask DrawBox(int corner, int radius, int outline, int blur) {
    // The odd size leaves one middle row and column that can be stretched to any length.
    Mask mask(2 * corner + 1, 2 * corner + 1);
    const float straight = static_cast<float>(corner - blur - radius) + 0.5f;
    const auto edge = [](float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); };
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const Vector2 beyond = glm::abs(Vector2(x - corner, y - corner)) - straight;
            // The signed distance to the rounded outline, negative inside. With corner and radius
            // 4 and no blur, the middle of the left edge gets -0.5 and full coverage, the corner
            // texel about 0.95 and none.
            const float distance = glm::length(glm::max(beyond, 0.0f)) +
                                   std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
            // Taking away the same shape, moved inwards by the outline's width, leaves a ring.
            float coverage = edge(distance) - (outline > 0 ? edge(distance + outline) : 0);
            if (blur > 0) {
                // The blur replaces the hard edge, fading from full at blur pixels inside to
                // nothing at blur pixels outside. The root below thins it further: 0.5 on the edge
                // becomes about 0.35.
                coverage = 1 - glm::smoothstep<float>(-blur, blur, distance);
                coverage *= std::sqrt(coverage);
            }
            mask.At(x, y) = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    }
    return mask;
}

}

void UiMesh::Reset(float pixelScale) {
    vertices.clear();
    _pixelScale = pixelScale;
}

void UiMesh::AddQuad(Vector2 min, Vector2 max, Color color) {
    AddQuad(UiVertex{min, color}, UiVertex{max, color});
}

void UiMesh::AddQuad(const UiVertex& low, const UiVertex& high) {
    const auto between = [](const UiVertex& x, const UiVertex& y) {
        return UiVertex{
            {x.position.x, y.position.y}, x.color, {x.mask.x, y.mask.y}, {x.uv.x, y.uv.y}};
    };
    // Two triangles that share the diagonal from low to high; each of the other corners takes the
    // colour of the vertex that gives its x.
    vertices.insert(vertices.end(), {low, between(low, high), high, high, between(high, low), low});
}

void UiMesh::AddMask(const MaskAtlas::Entry& entry, Vector2 pen, Color color) {
    // Dividing by the scale puts one texel on one pixel: 48 texels at scale 2 cover 24 units. An
    // empty entry gives a quad without area.
    const Vector2 min = pen + entry.origin / _pixelScale;
    AddQuad(UiVertex{min, color, entry.corner},
            UiVertex{min + entry.size / _pixelScale, color, entry.corner + entry.size});
}

void UiMesh::AddBox(const Rect& rect, const BoxShape& shape, Color color) {
    if (!(rect.width > 0 && rect.height > 0)) {
        return;
    }
    // The radius cannot exceed half the shorter side. The small addition keeps a rounding error,
    // such as 9.999 for 10, from costing a pixel.
    const float halfSide = std::floor(std::min(rect.width, rect.height) * _pixelScale / 2 + 0.01f);
    const int radius = WholePixels(std::min(shape.radius * _pixelScale, halfSide));
    const int outline = WholePixels(shape.outline * _pixelScale);
    const int blur = WholePixels(shape.blur * _pixelScale);
    // The blur counts twice as it reaches both inwards and outwards: radius 8 and blur 6 need 14.
    const int corner = std::max({radius, outline, blur}) + blur;
    if (corner == 0) {
        AddQuad(rect.Min(), rect.Max(), color);
        return;
    }
    // The key has no box size, so boxes of different sizes with the same corners share one mask.
    const MaskAtlas::Entry entry =
        MaskAtlas::Instance().Find({MaskAtlas::Kind::Box, 0, {radius, outline, blur}},
                                   [&] { return DrawBox(corner, radius, outline, blur); });

    // The corners are copied texel for pixel; the mask's middle row and column span the rest.
    const Vector2 min = rect.Min() - blur / _pixelScale;
    const Vector2 max = rect.Max() + blur / _pixelScale;
    // Where two corners do not fit, each gives up its inner part: a corner of 8 on a side of 10
    // pixels uses 5 texels.
    const Vector2 texels = glm::min(Vector2(corner), (max - min) * _pixelScale / 2.0f);
    const Vector2 middle = entry.corner + entry.size / 2.0f;
    const Vector2 far = entry.corner + entry.size;
    const std::array edges = {min, min + texels / _pixelScale, max - texels / _pixelScale, max};
    const std::array from = {entry.corner, middle, far - texels};
    const std::array to = {entry.corner + texels, middle, far};
    for (int y = 0; y < kSlices; ++y) {
        for (int x = 0; x < kSlices; ++x) {
            // The middle of an outline's mask is empty, and a hollow box asks for none.
            if (x == 1 && y == 1 && (shape.hollow || outline > 0)) {
                continue;
            }
            AddQuad(UiVertex{{edges[x].x, edges[y].y}, color, {from[x].x, from[y].y}},
                    UiVertex{{edges[x + 1].x, edges[y + 1].y}, color, {to[x].x, to[y].y}});
        }
    }
}

void UiMesh::AddNineSlice(const Rect& rect, Vector4 border, Vector2 pictureSize, Color color) {
    // The border holds left, top, right and bottom in x, y, z and w; low takes left and bottom,
    // high takes right and top.
    const Vector2 low(border.x, border.w);
    const Vector2 high(border.z, border.y);
    // Borders too large for the rectangle shrink in proportion: 20 and 20 in a width of 30 become
    // 15 each. They are never enlarged, and the lower bound of 1 avoids a division by zero.
    const Vector2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1.0f), 1.0f);
    const std::array edges = {rect.Min(), rect.Min() + low * squeeze, rect.Max() - high * squeeze,
                              rect.Max()};
    const std::array uvs = {Vector2(0), low / pictureSize, 1.0f - high / pictureSize, Vector2(1)};
    const auto point = [&](int x, int y) {
        // The solid texel leaves the picture uncut by any mask.
        return UiVertex{{edges[x].x, edges[y].y}, color, MaskAtlas::kSolid, {uvs[x].x, uvs[y].y}};
    };
    for (int y = 0; y < kSlices; ++y) {
        for (int x = 0; x < kSlices; ++x) {
            AddQuad(point(x, y), point(x + 1, y + 1));
        }
    }
}

}
