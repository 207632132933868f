/*
 * Places triangles with a matrix, tints them, cuts them to a clip rectangle and appends them to
 * draws. Add works one triangle at a time and hands each to AppendClipped, which copies it, drops
 * it or trims it through Cut. Only neighbours in the order of adding share a draw, so what is
 * added later stays on top.
 */
#include "platform/ui/canvas/UiBatch.h"

#include <algorithm>
#include <array>

#include "platform/math/Scalar.h"

namespace orvanta::platform {
namespace {

using Triangle = std::array<UiVertex, 3>;

// Off the half, so that the many corners that lie exactly between two pixels all go one way.
constexpr float kRoundingPoint = 0.507f;

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.mask, b.mask, t),
            Lerp(a.uv, b.uv, t)};
}

/// Keeps the part of a convex polygon that lies on the `side` (1 or -1) of `limit`.
void Cut(std::vector<UiVertex>& polygon, int axis, float limit, float side) {
    std::vector<UiVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& from = polygon[i];
        const UiVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        // A corner on the limit has depth 0 and is kept once, as this strict test adds no second
        // point there. With depths 3 and -1 the new corner lies 3 / 4 = 0.75 of the way along.
        if (fromDepth * toDepth < 0) {
            kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    polygon = std::move(kept);
}

void AppendClipped(const Triangle& triangle, const std::optional<Rect>& clip,
                   std::vector<UiVertex>& out) {
    const auto& [a, b, c] = triangle;
    const Vector2 min = glm::min(a.position, glm::min(b.position, c.position));
    const Vector2 max = glm::max(a.position, glm::max(b.position, c.position));
    // A triangle without width or height covers nothing.
    if (min.x == max.x || min.y == max.y) {
        return;
    }
    if (!clip || (glm::max(min, clip->Min()) == min && glm::min(max, clip->Max()) == max)) {
        out.insert(out.end(), triangle.begin(), triangle.end());
        return;
    }
    if (glm::any(glm::lessThanEqual(max, clip->Min())) ||
        glm::any(glm::greaterThanEqual(min, clip->Max()))) {
        return;
    }
    std::vector<UiVertex> polygon(triangle.begin(), triangle.end());
    // Each cut leaves a convex polygon, which the next cut and the fan below rely on.
    for (const int axis : {0, 1}) {
        Cut(polygon, axis, clip->Min()[axis], 1);
        Cut(polygon, axis, clip->Max()[axis], -1);
    }
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        out.insert(out.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
}

}

void UiBatch::Add(std::span<const UiVertex> triangles, const Placement& placement) {
    if (triangles.empty()) {
        return;
    }
    if (_draws.empty() || _draws.back().picture != placement.picture) {
        _draws.push_back({placement.picture, {}});
    }
    // One or two vertices left over at the end are ignored.
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        Triangle triangle{triangles[first], triangles[first + 1], triangles[first + 2]};
        for (UiVertex& vertex : triangle) {
            vertex.position = placement.matrix * Vector4(vertex.position, 0, 1);
            vertex.color = vertex.color * placement.tint;
            // Snapping comes before clipping, so the clip edges themselves are not rounded. Both
            // 10.5 and 10.495 become 11, while 10.49 becomes 10.
            if (placement.snapToPixels) {
                vertex.position = glm::floor(vertex.position + kRoundingPoint);
            }
        }
        AppendClipped(triangle, placement.clip, _draws.back().vertices);
    }
}

}
