/*
 * Assembles furniture from simple solids, each added to the caller's builder with a finish from
 * Finishes. Parts are placed in the piece's own coordinates, so the builder alone decides where it
 * ends up. Neighbouring parts overlap slightly or keep small distances, which avoids gaps and
 * surfaces in the same plane. Where dice are used they start from a fixed or size-based seed, not
 * from the caller.
 */
#include "sample/models/Furniture.h"

#include <array>

#include "sample/kit/Solids.h"
#include "sample/models/Finishes.h"

namespace orvanta::sample {
namespace {

constexpr Rgb kLinen = 0xF6F3EC;
constexpr Rgb kMustard = 0xE9B23C;

void AddLegs(Builder builder, Vector3 size, Rgb color) {
    for (const float x : {-0.5F, 0.5F}) {
        for (const float z : {-0.5F, 0.5F}) {
            // The foot has y = 0, so the factor 0.92 below only pulls the top inwards and the legs
            // splay. For a chair of 0.4 the feet stand at 0.2 and the tops at 0.184.
            const Vector3 foot{x * size.x, 0, z * size.z};
            builder.Add(Tube({foot, foot * 0.92F + kUp * size.y}, 0.028F, 4), Matte(color));
        }
    }
}

}

void AddTable(Builder builder, Vector3 size, Rgb top) {
    builder.Add(Block({size.x, 0.05F, size.z}, 0.012F).At({0, size.y - 0.05F, 0}), Matte(top));
    // The legs are 0.04 shorter than the table and the top is 0.05 thick, so they reach 0.01 into
    // it.
    AddLegs(builder, size - Vector3{0.1F, 0.04F, 0.1F}, kAnthracite);
}

void AddChair(Builder builder, Rgb color) {
    builder.Add(Block({0.44F, 0.05F, 0.44F}).At({0, 0.43F, 0}), Matte(color));
    builder.Add(Block({0.44F, 0.42F, 0.04F}).At({0, 0.46F, 0.2F}, 0, 8), Matte(color));
    AddLegs(builder, {0.4F, 0.44F, 0.4F}, kOak);
}

void AddSofa(Builder builder, float width, Rgb color) {
    const float half = width / 2;
    builder.Add(Box({-half, 0.08F, -0.45F}, {half, 0.3F, 0.45F}, 0.03F), Matte(color));
    builder.Add(Box({-half, 0.25F, 0.22F}, {half, 0.85F, 0.46F}, 0.07F), Matte(color));
    for (const float side : {-1.0F, 1.0F}) {
        // The arms lie outside `width`, which makes the sofa 0.36 wider in total. On the left the
        // x values of the two corners come in falling order, so Box has to accept either order.
        builder.Add(Box({side * half, 0.08F, -0.46F}, {side * (half + 0.18F), 0.6F, 0.46F}, 0.06F),
                    Matte(color));
        builder.Add(Box({0, 0.3F, -0.47F}, {side * half, 0.46F, 0.25F}, 0.05F), Matte(color));
        builder.Add(Block({0.4F, 0.36F, 0.14F}, 0.06F)
                        .At({side * (half - 0.26F), 0.45F, 0.08F}, side * 14, 16),
                    Matte(side > 0 ? kMustard : kLinen));
    }
}

void AddBed(Builder builder) {
    builder.Add(Box({-0.95F, 0, -0.08F}, {0.95F, 1.05F, 0}, 0.02F), Matte(kOak));
    builder.Add(Box({-0.92F, 0.08F, -2.15F}, {0.92F, 0.3F, -0.08F}, 0.02F), Matte(kOak));
    builder.Add(Box({-0.86F, 0.3F, -2.1F}, {0.86F, 0.52F, -0.1F}, 0.06F), Matte(kLinen));
    // Blanket and throw are each a little wider and higher than the layer below, so they enclose
    // it instead of sharing its surface.
    builder.Add(Box({-0.9F, 0.32F, -2.13F}, {0.9F, 0.58F, -0.8F}, 0.07F), Matte(0x7FA7C4));
    builder.Add(Box({-0.915F, 0.3F, -1.95F}, {0.915F, 0.6F, -1.5F}, 0.06F), Matte(kMustard));
    for (const float x : {-0.43F, 0.43F}) {
        builder.Add(Block({0.66F, 0.15F, 0.44F}, 0.07F).At({x, 0.58F, -0.34F}, 0, -28),
                    Matte(kWhite));
    }
}

void AddCupboard(Builder builder, Vector3 size, int doors, Rgb color) {
    builder.Add(Box({-size.x / 2, 0, 0.02F - size.z}, {size.x / 2, size.y, 0}, 0.01F),
                Matte(color));
    const float width = size.x / doors;
    // This dark card shows through the 0.02 gaps between the doors. Body, card, doors and handles
    // follow each other in steps of 0.01 towards the viewer.
    builder.Add(Card({size.x - 0.03F, size.y - 0.03F}).At({0, size.y / 2, 0.01F - size.z}),
                Matte(kSlate));
    for (int door = 0; door < doors; ++door) {
        const float x = (door + 0.5F) * width - size.x / 2;
        builder.Add(Card({width - 0.02F, size.y - 0.02F}).At({x, size.y / 2, -size.z}),
                    Matte(color));
        // Handles sit at 1.05, or 0.1 below the top of a low cupboard: a height of 0.9 puts them
        // at 0.8.
        builder.Add(Card({0.16F, 0.025F}).At({x, std::min(size.y - 0.1F, 1.05F), -size.z - 0.01F}),
                    Matte(kAnthracite));
    }
}

void AddShelves(Builder builder, Vector2 size, float itemWidth) {
    constexpr std::array<Rgb, 5> kItemColors{0x2F7FB5, kMustard, 0xD96C4F, 0x5E9C7A, kLinen};
    constexpr float kDepth = 0.34F;
    const float half = size.x / 2;
    // Seeded from the width, so shelves with equal measures are filled alike.
    Dice dice(static_cast<std::uint32_t>(size.x * 100));
    for (const float x : {-half, half}) {
        builder.Add(Block({0.04F, size.y, kDepth}).At({x, 0, -kDepth / 2}), Matte(kOak));
    }
    const std::vector<float> boards = Steps(0.05F, size.y - 0.04F, 0.48F);
    for (const float y : boards) {
        builder.Add(Block({size.x, 0.035F, kDepth - 0.01F}).At({0, y, -kDepth / 2}), Matte(kOak));
        // The top board stays empty. `itemWidth` has to be above 0, or x would never reach the
        // end.
        for (float x = 0.05F - half; y < boards.back() && x + itemWidth < half; x += itemWidth) {
            const float height = dice.Roll(0.2F, 0.33F);
            const Rgb color =
                kItemColors[static_cast<std::size_t>(dice.Roll(0, kItemColors.size()))];
            // Height and colour are rolled before this test, so an empty place uses up its rolls
            // as well.
            if (dice.Roll() < 0.7F) {
                builder.Add(Box({x, y, -0.28F}, {x + itemWidth * 0.88F, y + height, -0.04F}),
                            Matte(color));
            }
        }
    }
}

void AddPottedPlant(Builder builder, float height) {
    // The plant is modelled about 1 high, so `height` is its scale.
    const Builder plant = builder.Scaled(height);
    Dice dice(3);
    plant.Add(Lathe({{0.1F, 0}, {0.15F, 0.28F}, {0, 0.26F}}, 8), Matte(0xE8E0D4));
    plant.Add(Tube({{0, 0.2F, 0}, {0, 0.6F, 0}}, 0.015F, 3), Matte(0x6B5240));
    plant.Add(Clump(1, dice).Scaled({0.24F, 0.3F, 0.24F}).At({0, 0.72F, 0}), Matte(0x58A05A));
}

void AddWallArt(Builder builder, Vector2 size, Rgb color) {
    builder.Add(Box({-size / 2.0F, -0.03F}, {size / 2.0F, 0}), Matte(kAnthracite));
    // Each layer lies 0.005 closer to the viewer, who looks from -z, so the order of depth decides
    // what covers what.
    builder.Add(Card(size - 0.05F).At({0, 0, -0.035F}), Matte(kLinen));
    builder.Add(Disc(size.y * 0.2F, 12).At({size * 0.13F, -0.04F}), Matte(kMustard));
    builder.Add(Card(size * Vector2{0.7F, 0.3F}).At({0, -size.y * 0.18F, -0.045F}), Matte(color));
}

// Both builders need the same placement, since casing and picture are each laid out around the
// origin. The picture floats 0.006 in front of the casing.
void AddDisplay(Builder builder, Builder screen, float width, const Finish& picture) {
    const Vector2 size{width, width * 9 / 16};
    builder.Add(Box({-size / 2.0F - 0.025F, -0.04F}, {size / 2.0F + 0.025F, 0}), Matte(kRubber));
    screen.Add(Card(size).At({0, 0, -0.046F}), picture);
}

// The profile begins and ends on the axis, which closes the shade below and above.
Shape LampShade(float radius, float height) {
    return Lathe({{0, 0}, {radius, 0}, {radius * 0.62F, height}, {0, height}}, 10);
}

}
