/*
 * Flattens a node tree into one list of triangles and answers ray queries on it through a tree of
 * bounding boxes. The constructor copies the placed geometry and splits the boxes until few
 * triangles are left in each; Cast then walks the boxes from near to far. A Hit refers to a
 * triangle by its index, from which the surface, material and texture density are looked up. The
 * index is valid only for the scene that produced it, since splitting reorders the triangles.
 */
#include "sample/render/RayScene.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace orvanta::sample {
namespace {

constexpr std::uint32_t kLeafSize = 4;
constexpr int kSplitCandidates = 6;
constexpr float kMiss = std::numeric_limits<float>::max();

/// Where a ray enters a box, or kMiss.
inline float Entry(const RayScene::Bounds& box, const Vector3& origin, const Vector3& inverse,
                   float reach) {
    // Starting at 0 makes a ray that begins inside the box enter it at once. A box is missed when
    // the latest entry over the three axes lies beyond the earliest exit or the reach.
    float enter = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = (box.low[axis] - origin[axis]) * inverse[axis];
        const float high = (box.high[axis] - origin[axis]) * inverse[axis];
        enter = std::max(enter, std::min(low, high));
        reach = std::min(reach, std::max(low, high));
    }
    return enter <= reach ? enter : kMiss;
}

}

void RayScene::Bounds::Add(Vector3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

float RayScene::Bounds::Area() const {
    // Half the surface, which is enough for comparing. A box that holds nothing, with low above
    // high, counts as 0.
    const Vector3 size = glm::max(high - low, 0.0F);
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

void RayScene::Triangle::AddTo(Bounds& bounds) const {
    bounds.Add(corner);
    bounds.Add(corner + toSecond);
    bounds.Add(corner + toThird);
}

RayScene::RayScene(Node& root, const NodeNames& skipped) {
    ForEachPart(root, skipped, [this](const Part& part, const Matrix4& matrix) {
        // Taken before the append, so that the loop covers just the triangles of this part.
        // Positions are copied, but the material is a plain pointer: the materials must outlive
        // the scene.
        std::size_t index = _shape.indices.size();
        _shape.Append(part.shape.Transformed(matrix));
        for (const auto& indices = _shape.indices; index < indices.size(); index += 3) {
            const glm::uvec3 ids{indices[index], indices[index + 1], indices[index + 2]};
            const Vector3 corner = _shape.vertices[ids.x].position;
            _triangles.push_back({corner, _shape.vertices[ids.y].position - corner,
                                  _shape.vertices[ids.z].position - corner, ids,
                                  part.material.get()});
        }
    });
    _branches.push_back({.bounds = {}, .count = static_cast<std::uint32_t>(_triangles.size())});
    // Split appends to the list while this loop runs over it, so the size is read anew each time
    // and children get their turn after their parents.
    for (std::size_t branch = 0; branch < _branches.size(); ++branch) {
        Split(branch);
    }
}

void RayScene::Split(std::size_t branch) {
    const std::uint32_t first = _branches[branch].first;
    const std::uint32_t count = _branches[branch].count;
    const std::span triangles = std::span(_triangles).subspan(first, count);
    Bounds middles;
    for (const Triangle& triangle : triangles) {
        triangle.AddTo(_branches[branch].bounds);
        middles.Add(triangle.Middle());
    }
    if (count <= kLeafSize) {
        return;
    }
    // Of a few planes along each axis, take the one that leaves the least surface to test.
    float bestCost = kMiss;
    int bestAxis = 0;
    float bestPlane = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Five planes per axis, at one sixth to five sixths of the range of the triangles'
        // middles.
        for (int candidate = 1; candidate < kSplitCandidates; ++candidate) {
            const float share = static_cast<float>(candidate) / kSplitCandidates;
            const float plane = glm::mix(middles.low[axis], middles.high[axis], share);
            std::array<Bounds, 2> sides;
            std::array<float, 2> counts{};
            for (const Triangle& triangle : triangles) {
                // Side 1 holds the triangles below the plane, side 0 the rest.
                const bool below = triangle.Middle()[axis] < plane;
                triangle.AddTo(sides[below]);
                ++counts[below];
            }
            const float cost = sides[0].Area() * counts[0] + sides[1].Area() * counts[1];
            if (counts[0] > 0 && counts[1] > 0 && cost < bestCost) {
                std::tie(bestCost, bestAxis, bestPlane) = std::tuple(cost, axis, plane);
            }
        }
    }
    // No plane divides triangles whose middles all coincide. They stay together as a leaf, however
    // many there are.
    if (bestCost == kMiss) {
        return;
    }
    // Reorders the triangles in place, those below the plane first, and returns the range of the
    // others. Each child thus owns an unbroken run of the list.
    const auto above = std::ranges::partition(triangles, [&](const Triangle& triangle) {
        return triangle.Middle()[bestAxis] < bestPlane;
    });
    const auto below = static_cast<std::uint32_t>(count - above.size());
    // A count of 0 marks a branch with children, and first then means the index of the first of
    // two neighbouring children. Neither side of a split may therefore be empty. Adding children
    // can move the list, so no reference to a branch may be held across it.
    _branches[branch].first = static_cast<std::uint32_t>(_branches.size());
    _branches[branch].count = 0;
    _branches.push_back({{}, first, below});
    _branches.push_back({{}, first + below, count - below});
}

std::optional<Hit> RayScene::Cast(const Ray& ray, bool anyHit) const {
    const Vector3 inverse = 1.0F / ray.direction;
    std::optional<Hit> nearest;
    float reach = ray.reach;
    // A descent replaces one entry by two, so each level leaves one more waiting: 96 entries serve
    // 95 levels.
    std::array<std::pair<std::uint32_t, float>, 96> pending;
    std::size_t waiting = 0;
    pending[waiting++] = {0, 0};
    while (waiting > 0) {
        const auto [index, entry] = pending[--waiting];
        // A closer hit may have shortened the reach since this box was put in the queue.
        if (entry > reach) {
            continue;
        }
        const Branch& branch = _branches[index];
        if (branch.count == 0) {
            const float left = Entry(_branches[branch.first].bounds, ray.origin, inverse, reach);
            const float right =
                Entry(_branches[branch.first + 1].bounds, ray.origin, inverse, reach);
            // The nearer child is pushed last and so taken first, since an early hit there lets
            // the farther one be dropped.
            const bool leftFirst = left < right;
            pending[waiting++] = {branch.first + leftFirst, std::max(left, right)};
            pending[waiting++] = {branch.first + !leftFirst, std::min(left, right)};
            continue;
        }
        for (std::uint32_t id = branch.first; id < branch.first + branch.count; ++id) {
            const Triangle& triangle = _triangles[id];
            const Vector3 across = glm::cross(ray.direction, triangle.toThird);
            const float scale = 1 / glm::dot(triangle.toSecond, across);
            const Vector3 offset = ray.origin - triangle.corner;
            const float u = glm::dot(offset, across) * scale;
            // Written as a negation so that a NaN, which a ray parallel to the triangle can
            // produce, is rejected too.
            if (!(u >= 0 && u <= 1)) {
                continue;
            }
            const Vector3 along = glm::cross(offset, triangle.toSecond);
            const float v = glm::dot(ray.direction, along) * scale;
            const float distance = glm::dot(triangle.toThird, along) * scale;
            if (v >= 0 && u + v <= 1 && distance > 0 && distance < reach) {
                // A negative scale means that the ray meets the triangle from its back, hence from
                // inside a closed solid.
                nearest = Hit{distance, scale < 0, id, {u, v}};
                reach = distance;
            }
        }
        // For a shadow test any hit will do, so the one returned then need not be the nearest.
        if (anyHit && nearest) {
            break;
        }
    }
    return nearest;
}

Vertex RayScene::SurfaceAt(const Hit& hit) const {
    const glm::uvec3 ids = _triangles[hit.triangle].vertices;
    const auto blend = [&](auto Vertex::*member) {
        // The weights belong to the second and third corners, and the first gets the rest: (0.2,
        // 0.3) leaves it 0.5. The blended normal comes out shorter than 1 where the corners
        // differ, hence the normalising.
        return _shape.vertices[ids.x].*member * (1 - hit.weights.x - hit.weights.y) +
               _shape.vertices[ids.y].*member * hit.weights.x +
               _shape.vertices[ids.z].*member * hit.weights.y;
    };
    return {blend(&Vertex::position), glm::normalize(blend(&Vertex::normal)), blend(&Vertex::uv),
            blend(&Vertex::color)};
}

const Material& RayScene::MaterialAt(const Hit& hit) const {
    return *_triangles[hit.triangle].material;
}

float RayScene::TextureDensityAt(const Hit& hit) const {
    const Triangle& triangle = _triangles[hit.triangle];
    const Vector2 origin = _shape.vertices[triangle.vertices.x].uv;
    const Vector2 second = _shape.vertices[triangle.vertices.y].uv - origin;
    const Vector2 third = _shape.vertices[triangle.vertices.z].uv - origin;
    // Both terms are twice an area, so the factor cancels. A texture laid once over 2 by 2 m gives
    // the root of 1 / 4, or 0.5 units per metre.
    return std::sqrt(std::abs(second.x * third.y - second.y * third.x) /
                     glm::length(glm::cross(triangle.toSecond, triangle.toThird)));
}

}
