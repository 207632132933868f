/*
 * Composes the battery, carport and company-building products out of ready-made models, plain
 * blocks and plants. Its functions place parts at their natural size in metres, and Product::Model
 * shrinks or enlarges the result later. Battery dimensions come in millimetres and are divided by
 * 1000 wherever they serve as positions or block sizes.
 */
#include "sample/kit/Solids.h"
#include "sample/models/Architecture.h"
#include "sample/models/Battery.h"
#include "sample/models/Carport.h"
#include "sample/models/Finishes.h"
#include "sample/models/Plants.h"
#include "sample/models/SolarModule.h"
#include "sample/models/Vehicles.h"
#include "sample/products/Products.h"

namespace orvanta::sample {
namespace {

constexpr float kBuildingRadius = 1.55F;

void AddBatterySystem(Builder builder) {
    AddBatteryStack(builder.At({-0.33F, 0, 0}), 6);
    AddBatteryStack(builder.At({0.33F, 0, 0}), 4);
}

/// How far above its place a pack hovers while it is being put on.
constexpr float kHover = 0.17F;

/// The base, with the outline of the pack that goes on it.
void AddOpenBase(Builder builder) {
    // The outline is a solid to the code that fits the model and bakes occlusion: it counts
    // towards the height, and its low opacity does not stop it from blocking rays.
    const Finish ghost =
        MakeFinish({.name = "Ghost", .color = Linear(kAccentBlue), .opacity = 0.16F});
    const Vector3 size = Vector3{battery::kWidth, battery::kPackHeight, battery::kDepth} / 1000.0F;
    AddBatteryBase(builder);
    AddBatteryCoupling(builder, battery::kBaseHeight);
    builder.Add(Block(size, 0.02F).At({0, battery::kBaseHeight / 1000.0F + kHover, 0}), ghost);
}

void AddOpenPack(Builder builder) {
    for (const float y : {0.0F, battery::kPackHeight / 1000.0F + kHover}) {
        AddBatteryPack(builder.At({0, y, 0}));
        AddBatteryCoupling(builder.At({0, y, 0}), battery::kPackHeight);
    }
}

void AddCarportModel(Builder builder) {
    Dice dice(2);
    AddPlinth(builder, 4.4F);
    // The paving's farthest corner, (2.7, -3.3), is 4.26 m from the centre and so stays on the
    // lawn of 4.4 m. The carport is raised by the paving's 0.02 m.
    builder.Add(Floor({-2.7F, -3.3F}, {2.7F, 2.7F}, 0.02F, 0.4F), Paving(kStone));
    AddCarport(builder.At({0, 0.02F, 0.1F}));
    // Each entry holds x, depth and size, not a point in space.
    for (const Vector3& shrub :
         {Vector3{-3.4, 1, 0.6}, {-3.5, -0.1, 0.4}, {3.4, 1.2, 0.55}, {0.6, 3.5, 0.6}}) {
        AddShrub(builder.At({shrub.x, 0, shrub.y}), shrub.z, 0x69A653, dice);
    }
}

/// The firm's works, with a van in front.
void AddHeadquarters(Builder builder) {
    constexpr Vector3 kSize{11, 6.4F, 6};
    Dice dice(4);
    AddPlinth(builder, 8.6F);
    builder.Add(Floor({-5.5F, -6.2F}, {5.5F, -1}, 0.03F, 0.6F), Paving(kStone));
    // Puts the front wall at z = 2 - 3 = -1, where the paving ends.
    const Builder works = builder.At({0, 0, 2});
    const std::vector<Opening> bands{{{0.6, 0.9}, {5.4, 2.6}, 4}, {{0.6, 3.6}, {5.4, 5.2}, 4}};
    // The four walls run round the building in one direction, each from the corner where the one
    // before it ends. Openings are measured from that starting corner.
    AddWall(works.At({-kSize.x / 2, 0, -kSize.z / 2}), kSize,
            {{{0.6, 0.15}, {3.8, 2.7}, 3},
             {{4.8, 0.9}, {10.4, 2.7}, 5},
             {{0.6, 3.5}, {3.8, 5.8}, 3},
             {{4.8, 3.4}, {10.4, 4.5}, 5}},
            {{0, 3}, {4.4, kSize.y}});
    AddWall(works.At({kSize.x / 2, 0, kSize.z / 2}, 180), kSize,
            {{{1, 0.9}, {10, 2.6}, 7}, {{1, 3.6}, {10, 5.2}, 7}});
    AddWall(works.At({-kSize.x / 2, 0, kSize.z / 2}, 90), {kSize.z, kSize.y}, bands);
    AddWall(works.At({kSize.x / 2, 0, -kSize.z / 2}, -90), {kSize.z, kSize.y}, bands);
    works.Add(Block({kSize.x + 0.3F, 0.2F, kSize.z + 0.3F}, 0.03F).At({0, kSize.y, 0}),
              Matte(0x77808A));
    // The canopy spans x -5.3 to -1.3, which covers the ground-floor opening at -4.9 to -1.7 with
    // 0.4 m to spare on both sides. Its back edge meets the wall at z = -3.
    works.Add(Block({4, 0.14F, 1.4F}, 0.02F).At({-3.3F, 2.85F, -3.7F}), Matte(kAccentBlue));
    for (const float z : {-1.5F, 1.3F}) {
        AddModuleField(works.At({0, kSize.y + 0.65F, z}, 0, 62), 10, 1);
        works.Add(Block({10, 0.7F, 0.06F}).At({0, kSize.y + 0.2F, z + 0.68F}), Matte(kZinc));
    }
    const Finish sign = Print("Sign", {560, 130}, 0, [](Canvas& canvas) {
        canvas.Fill(kDeepBlue);
        DrawLogo(canvas, {54, 65}, 82, kWhite);
    });
    // The card has the proportions of its 560 by 130 canvas, and hangs 0.04 m in front of the wall
    // so that the two faces do not coincide.
    works.Add(Card({5.6F, 1.3F}).At({2.1F, 5.45F, -kSize.z / 2 - 0.04F}), sign);
    AddVan(builder.At({2, 0.03F, -4.3F}, 84));
    AddTree(builder.At({-7, 0, -0.6F}), 5, 4, dice);
    AddTree(builder.At({7.1F, 0, 0.6F}), 4.2F, 4, dice);
    AddShrub(builder.At({-6.3F, 0, -3.4F}), 0.6F, 0x69A653, dice);
    AddShrub(builder.At({6.5F, 0, -2.8F}), 0.7F, 0x93BD58, dice);
}

}

std::vector<Product> SystemProducts() {
    return {{"BatteryMain", AddBatterySystem, 0.6F},
            {"BatteryBase", AddOpenBase, 0.85F},
            {"BatteryMiddlePack", AddOpenPack, 0.85F},
            {"Carport", AddCarportModel, kBuildingRadius},
            {"Company", AddHeadquarters, kBuildingRadius}};
}

}
