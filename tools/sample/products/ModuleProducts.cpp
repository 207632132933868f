/*
 * Builds the solar-module products: designs are stood on easels, alone or as a group of three, and
 * one is set into a tilted piece of tiled roof. ModuleProducts pairs ids with functions, and the
 * geometry comes into being when such a function is called with a Builder. The designs are shared
 * constants, so a change to one that is in the group shows there and in its single product.
 * Leaning parts are added in a tilted frame, and parts that stand on the ground in the upright
 * one.
 */
#include "sample/kit/Solids.h"
#include "sample/models/Finishes.h"
#include "sample/models/SolarModule.h"
#include "sample/products/Products.h"

namespace orvanta::sample {
namespace {

constexpr float kLean = 14;
constexpr Rgb kBlackFrame = 0x2A2D33;
constexpr Rgb kBlackCell = 0x121A2B;

// Members left out keep the defaults of ModuleDesign, so a change there reaches these designs. The
// initialisers must follow the order in which the struct declares its members.
const ModuleDesign kPolycrystalline{
    .name = "Varozi60VOvoru", .cellColor = 0x1D4C9C, .flakes = 0.13F};
const ModuleDesign kGlassOnGlass{.name = "Virazi36ZUzozo",
                                 .cells = {4, 9},
                                 .cellColor = 0x14284C,
                                 .backsheet = {},
                                 .frame = {},
                                 .cellGap = 0.16F};
const ModuleDesign kMonocrystalline{.name = "Vuzozo60V",
                                    .cellColor = kBlackCell,
                                    .backsheet = 0xF2F4F6,
                                    .cutCorner = 0.11F,
                                    .busBars = 4};
const ModuleDesign kInRoof{.name = "Pradle60MStyle",
                           .cellColor = 0x15223E,
                           .backsheet = 0x0A0C10,
                           .frame = kBlackFrame,
                           .cutCorner = 0.06F,
                           .busBars = 2};
const ModuleDesign kAllBlack{.name = "Veruzu60VIruri",
                             .cellColor = 0x141B29,
                             .backsheet = 0x050608,
                             .frame = kBlackFrame,
                             .cellGap = 0.045F,
                             .cutCorner = 0.09F,
                             .busBars = 5};
const ModuleDesign kHalfCut{.name = "Zodoze60R",
                            .cells = {6, 20},
                            .cellColor = 0x132F63,
                            .backsheet = 0xE8EDF2,
                            .frame = kBlackFrame,
                            .cellGap = 0.03F,
                            .busBars = 6};
const ModuleDesign kTerracotta{.name = "Ravazu60REvodi",
                               .cellColor = 0xA5492C,
                               .backsheet = 0x62291A,
                               .frame = 0x7A4632,
                               .cutCorner = 0.05F,
                               .busBars = 2};

/// A module that leans on an easel.
void AddDisplayed(Builder builder, const ModuleDesign& design) {
    // The tilt pivots on the module's lower edge, 0.07 m up. The module is placed by its middle,
    // hence the shift by half its height in the next line.
    const Builder leaning = builder.At({0, 0.07F, 0}, 0, kLean);
    AddModule(leaning.At({0, kModuleSize.y / 2, 0}), design);
    for (const float x : {-0.34F, 0.34F}) {
        // Legs are drawn in the upright frame, with their low run at the tube's own 0.014 m so
        // that it rests on y = 0. They end at y 1.05, z 0.3, close to the crossbar: 1 m up the
        // lean of 14 degrees comes to about y 1.03, z 0.30.
        const Path leg{
            {x, 0.1F, -0.03F}, {x, 0.014F, -0.05F}, {x, 0.014F, 0.66F}, {x, 1.05F, 0.3F}};
        builder.Add(Tube(leg, 0.014F, 8, 0.04F), Metal(kAluminium));
        leaning.Add(Block({0.06F, 0.022F, 0.08F}, 0.005F).At({x, -0.022F, 0.015F}), Matte(kRubber));
    }
    leaning.Add(Block({0.96F, 0.04F, 0.03F}, 0.004F).At({0, 1, 0.055F}), Metal(kAluminium));
}

/// A module that takes the place of tiles in a piece of roof.
void AddInRoof(Builder builder) {
    constexpr Vector2 kTile{0.26F, 0.29F};
    constexpr glm::ivec2 kTiles{6, 8};
    constexpr float kTilt = 17;
    const Vector2 half = kTile * Vector2{kTiles} / 2.0F;
    // Tilting comes first and the shift second, so the roof turns about its lower edge while its
    // own origin lies in its middle. Eight rows of 0.29 m make half.y 1.16.
    const Builder roof = builder.At({0, 0.1F, 0}, 0, kTilt).At({0, half.y, 0});
    AddModule(roof.At({0, 0, -0.03F}), kInRoof);
    roof.Add(Box({-half + 0.03F, 0.012F}, {half - 0.03F, 0.06F}), Matte(kAnthracite));
    Dice dice(5);
    for (int index = 0; index < kTiles.x * kTiles.y; ++index) {
        // Index 7 is column 1 of row 1, with its corner at (0.26 - 0.78, 0.29 - 1.16) = (-0.52,
        // -0.87).
        const Vector2 corner = Vector2{index % kTiles.x, index / kTiles.x} * kTile - half;
        const Vector2 middle = corner + kTile / 2.0F;
        // Tiles whose middle falls within the module's outline make way for it. They take no roll
        // of the dice, so another module size also changes the shades of later tiles.
        if (std::abs(middle.x) < kModuleSize.x / 2 && std::abs(middle.y) < kModuleSize.y / 2) {
            continue;
        }
        Finish clay = Matte(0xC2643F);
        clay.tint *= dice.Roll(0.82F, 1);
        // Each tile tilts 5 degrees more than the roof and is 0.02 m longer than its row, so that
        // rows overlap.
        const Builder tile = roof.At({middle.x, corner.y, -0.03F}, 0, 5);
        tile.Add(Block({kTile.x - 0.006F, kTile.y + 0.02F, 0.022F}, 0.007F), clay);
        tile.Add(Cylinder(0.035F, kTile.y + 0.02F, 8).At({0.09F, 0, 0}), clay);
    }
    // The point 0.25 m short of the roof's upper edge, as height in x and depth in y: 2.07 m at 17
    // degrees gives about 1.98 and 0.61. The posts below use it to end inside the rafters.
    const Vector2 top = OnCircle(kTilt) * (2 * half.y - 0.25F);
    for (const float x : {-0.6F, 0.6F}) {
        roof.Add(
            Box({x - 0.04F, 0.02F - half.y, 0.06F}, {x + 0.04F, half.y - 0.02F, 0.16F}, 0.006F),
            Matte(kOak));
        builder.Add(Block({0.07F, top.x + 0.03F, 0.08F}, 0.006F).At({x, 0, top.y + 0.1F}),
                    Matte(kOak));
        builder.Add(Box({x - 0.045F, 0, 0.02F}, {x + 0.045F, 0.08F, top.y + 0.16F}, 0.006F),
                    Matte(kOak));
    }
}

void AddModuleFamily(Builder builder) {
    AddDisplayed(builder.At({-0.72F, 0, 0.5F}, 16), kMonocrystalline);
    AddDisplayed(builder.At({0.72F, 0, 0.5F}, -16), kAllBlack);
    AddDisplayed(builder.At({0, 0, -0.35F}), kPolycrystalline);
}

}

std::vector<Product> ModuleProducts() {
    std::vector<Product> products{{"Module", AddModuleFamily, 0.85F}, {kInRoof.name, AddInRoof}};
    for (const ModuleDesign& design :
         {kPolycrystalline, kGlassOnGlass, kMonocrystalline, kAllBlack, kHalfCut, kTerracotta}) {
        // The design is captured by value because the loop runs over a temporary list, which is
        // gone by the time the function is called.
        products.push_back(
            {design.name, [design](Builder builder) { AddDisplayed(builder, design); }});
    }
    return products;
}

}
