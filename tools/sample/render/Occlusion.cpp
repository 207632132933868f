/*
 * Darkens vertex colours where other geometry lies close by. Each triangle is probed near its
 * three corners with a bundle of short rays, and every vertex then takes the average of the probes
 * that share it. Probing runs in parallel over triangles, while the summing is done afterwards in
 * one thread because triangles share vertices.
 */
#include "sample/render/Occlusion.h"

#include <algorithm>
#include <array>

#include "sample/kit/Parallel.h"

namespace orvanta::sample {
namespace {

constexpr int kRaysPerProbe = 24;
/// A triangle is probed this far from each corner towards its middle, in units of the reach.
constexpr float kProbeInset = 0.12F;
constexpr float kProbeLift = 0.002F;
constexpr float kDarkest = 0.36F;

/// The share of open sky above a point, or nothing when the point is buried in another solid.
std::optional<float> Openness(const RayScene& scene, Vector3 point, Vector3 normal, float reach) {
    constexpr float kGoldenAngle = 137.508F;
    // The fixed vector is off all axes, so its cross product with the normal of an axis-aligned
    // face is not zero.
    const Vector3 side = glm::normalize(glm::cross(normal, Vector3{0.36F, 0.8F, 0.48F}));
    const Vector3 other = glm::cross(normal, side);
    float blocked = 0;
    int buried = 0;
    for (int index = 0; index < kRaysPerProbe; ++index) {
        // Points spread evenly over a disc and raised to the hemisphere favour directions near the
        // normal. The first ray rises 0.99 along it, the last 0.14.
        const float spread = (index + 0.5F) / kRaysPerProbe;
        const Vector2 around = OnCircle(index * kGoldenAngle) * std::sqrt(spread);
        const Vector3 direction =
            side * around.x + other * around.y + normal * std::sqrt(1 - spread);
        if (const auto hit = scene.Nearest({point, direction, reach})) {
            const float share = hit->distance / reach;
            // Near hits count most: one at half the reach blocks 0.75 of its ray, one at the full
            // reach nothing.
            blocked += 1 - share * share;
            buried += hit->inside;
        }
    }
    // Hits on the back of a surface mean that the ray started within a solid. With 24 rays, nine
    // such hits are enough.
    if (buried > kRaysPerProbe / 3) {
        return std::nullopt;
    }
    return 1 - blocked / kRaysPerProbe;
}

void BakePart(Shape& shape, const Matrix4& matrix, const RayScene& scene, float reach) {
    const Shape placed = shape.Transformed(matrix);
    std::vector<std::optional<float>> probes(placed.indices.size());
    ParallelFor(probes.size() / 3, [&](std::size_t triangle) {
        std::array<Vector3, 3> corners;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            corners[corner] = placed.vertices[placed.indices[triangle * 3 + corner]].position;
        }
        const Vector3 middle = (corners[0] + corners[1] + corners[2]) / 3.0F;
        const Vector3 normal =
            glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // At a reach of 0.16 m the inset is 0.019 m: a corner 0.1 m from the middle moves 0.19
            // of the way, and one 0.02 m away is held at half.
            const float inset = kProbeInset * reach / glm::distance(corners[corner], middle);
            const Vector3 point = glm::mix(corners[corner], middle, std::min(inset, 0.5F));
            // Each triangle writes to its own three slots, so the threads need no lock. The lift
            // keeps rays from hitting the triangle they start on.
            probes[triangle * 3 + corner] =
                Openness(scene, point + normal * (kProbeLift * reach), normal, reach);
        }
    });
    std::vector<Vector2> sumAndCount(shape.vertices.size(), Vector2{0});
    for (std::size_t index = 0; index < probes.size(); ++index) {
        if (probes[index]) {
            sumAndCount[shape.indices[index]] += Vector2{*probes[index], 1};
        }
    }
    constexpr float kBuriedOpenness = 0.55F;
    for (std::size_t index = 0; index < shape.vertices.size(); ++index) {
        const Vector2 total = sumAndCount[index];
        // Buried probes are left out of the average, so a wall standing in a floor does not
        // blacken the floor's visible part. A vertex with no other probe gets 0.55, a factor of
        // about 0.71.
        const float openness = total.y > 0 ? total.x / total.y : kBuriedOpenness;
        // The colour is multiplied in place, so baking the same node twice darkens it twice.
        shape.vertices[index].color *= glm::mix(kDarkest, 1.0F, openness);
    }
}

}

// The occluders must share the coordinates that ForEachPart yields for this node. Skipped nodes
// are not darkened, but they still cast shade if the scene contains them.
void BakeOcclusion(Node& node, const RayScene& occluders, float reach, const NodeNames& skipped) {
    ForEachPart(node, skipped, [&](Part& part, const Matrix4& matrix) {
        if (!part.material->switchedOn && part.material->emission == Vector3{0}) {
            BakePart(part.shape, matrix, occluders, reach);
        }
    });
}

}
