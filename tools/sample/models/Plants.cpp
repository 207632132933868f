/*
 * Grows plants from lathed trunks, rough balls and lofted rings. Trees and conifers are modelled 1
 * high, then turned by a random angle and scaled to their height. The dice belong to the caller
 * and advance with each roll, so adding or reordering rolls changes all plants made after that
 * point.
 */
#include "sample/models/Plants.h"

#include <array>

#include "sample/kit/Solids.h"
#include "sample/models/Finishes.h"

namespace orvanta::sample {
namespace {

constexpr Rgb kBark = 0x7A5E48;

Finish Foliage(Dice& dice) {
    constexpr std::array<Rgb, 4> kGreens{0x7DB255, 0x69A653, 0x93BD58, 0x5E9C5C};
    return Matte(kGreens[static_cast<std::size_t>(dice.Roll(0, kGreens.size()))]);
}

}

void AddTree(Builder builder, float height, int clumps, Dice& dice) {
    const Builder tree = builder.At({}, dice.Roll(0, 360)).Scaled(height);
    // Rolled once, so all balls of a tree share one green.
    const Finish foliage = Foliage(dice);
    tree.Add(Lathe({{0.036F, 0}, {0.02F, 0.55F}}, clumps > 1 ? 6 : 4), Matte(kBark));
    const Vector3 crown = clumps > 1 ? Vector3{0.27F, 0.29F, 0.27F} : Vector3{0.32F, 0.39F, 0.32F};
    tree.Add(Clump(1, dice).Scaled(crown).At({0, 1 - crown.y, 0}), foliage);
    for (int clump = 1; clump < clumps; ++clump) {
        // The side balls spread evenly around the trunk: 4 clumps give 3 of them, at 120, 240 and
        // 360 degrees. With a single clump the loop is skipped and nothing is divided by 0.
        const Vector2 around = OnCircle(360.0F * clump / (clumps - 1)) * 0.2F;
        const Vector3 middle{around.x, dice.Roll(0.47F, 0.6F), around.y};
        const Vector3 size{dice.Roll(0.16F, 0.21F)};
        tree.Add(Tube({{0, 0.26F, 0}, middle}, 0.012F, 3), Matte(kBark));
        tree.Add(Clump(1, dice).Scaled(size).At(middle), foliage);
    }
}

void AddConifer(Builder builder, float height, Dice& dice) {
    const Builder tree = builder.At({}, dice.Roll(0, 360)).Scaled(height);
    tree.Add(Lathe({{0.03F, 0}, {0.025F, 0.2F}}, 4), Matte(kBark));
    for (int tier = 0; tier < 3; ++tier) {
        // The bases lie at 0.12, 0.35 and 0.58 and each tip 0.42 higher, so the tiers overlap and
        // the last tip ends at 1.
        const float base = 0.12F + tier * 0.23F;
        tree.Add(Lathe({{0, base}, {0.25F - tier * 0.055F, base}, {0, base + 0.42F}}, 7),
                 Matte(0x4E8C62));
    }
}

void AddShrub(Builder builder, float radius, Rgb color, Dice& dice) {
    const Vector3 size{radius, radius * 0.85F, radius};
    builder.Add(Clump(1, dice).Scaled(size).At({0, radius * 0.6F, 0}), Matte(color));
}

void AddHedge(Builder builder, Vector2 from, Vector2 to, float height, Dice& dice) {
    const Vector2 along = to - from;
    // Half widths are fixed, while the second value is a share of `height`. Points at 0 stay on
    // the ground whatever is rolled.
    const Outline profile{{-0.4F, 0}, {-0.44F, 0.75F}, {-0.28F, 1},
                          {0.28F, 1}, {0.44F, 0.75F},  {0.4F, 0}};
    std::vector<Path> rings;
    for (const float z : Steps(0, glm::length(along), 1.1F)) {
        Path& ring = rings.emplace_back();
        for (const Vector2& point : profile) {
            ring.push_back(
                {point.x * dice.Roll(0.85F, 1.15F), point.y * height * dice.Roll(0.94F, 1.06F), z});
        }
    }
    // The hedge is built along +z from the origin and then turned. A run along +x gives atan2(3,
    // 0) = 90 degrees.
    const float yaw = glm::degrees(std::atan2(along.x, along.y));
    builder.Add(Loft(rings).Faceted().At({from.x, 0, from.y}, yaw), Matte(0x69A456));
}

}
