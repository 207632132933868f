/*
 * Builds and writes the models for the battery and module configurators. Most go through Baked,
 * which fills a node with an Add function and then computes its occlusion from its own geometry,
 * before WriteGlb stores it. The room and the roof get additions between these two steps: pale
 * marks on the wall, and named pivots that tell where modules go. The positions of both come from
 * the same constants as the products' sizes.
 */
#include "sample/products/Configurators.h"

#include "sample/kit/GlbWriter.h"
#include "sample/kit/Solids.h"
#include "sample/models/Architecture.h"
#include "sample/models/Battery.h"
#include "sample/models/Devices.h"
#include "sample/models/Finishes.h"
#include "sample/models/Furniture.h"
#include "sample/models/Plants.h"
#include "sample/models/SolarModule.h"
#include "sample/products/Products.h"
#include "sample/render/Occlusion.h"

namespace orvanta::sample {
namespace {

/// The largest field that the bungalow's roof has room for.
constexpr Vector2 kFieldLimit{7, 5};
constexpr PitchedRoof kBungalow{6.2F, 4.5F, 2.9F};

constexpr Rgb kWall = 0xA9C0D4;
// Serves as the room's back wall in AddUtilityRoom and as the offset of the unit marks, so the two
// stay together.
constexpr float kWallFace = 0.24F;

/// Pale fields on the wall, one behind each place that a battery unit can take.
void AddUnitMarks(Builder wall) {
    using namespace battery;
    // Lengths here are whole millimetres, divided by 1000 at the end. The inset leaves 12 mm free
    // on each side of a mark.
    constexpr int kInset = 24;
    const Vector2 size = Vector2{kWidth - kInset, kPackHeight - kInset} / 1000.0F;
    // Counts through the columns of one row before moving up to the next.
    for (int index = 0; index < kRowLimit * kColumnLimit; ++index) {
        const int x = index % kColumnLimit * (kWidth + kGapWidth);
        const int y = kGroundDistance + kBaseHeight + kGapHeight + kPackHeight / 2 +
                      index / kColumnLimit * (kPackHeight + kGapHeight);
        // Lies 4 mm in front of the wall so that the two surfaces do not coincide.
        wall.Add(Card(size).At(Vector3{x, y, -4} / 1000.0F), Matte(0xB3C8DA));
    }
}

/// A corner of a utility room; the first stack stands on the origin.
void AddUtilityRoom(Builder room) {
    constexpr Vector3 kFrom{-2.05F, 0, -1.15F};
    constexpr Vector3 kTo{2.55F, 2.5F, kWallFace};
    constexpr float kThickness = 0.14F;
    // Gap between the visible faces and the dark shell behind them, which keeps the two from lying
    // in one plane.
    constexpr float kSkin = 0.004F;
    // Both walls share these heights, so the rows of their grids meet in the corner.
    const std::vector<float> heights = Steps(0, kTo.y, 0.25F);
    room.Add(Floor({kFrom.x, kFrom.z}, {kTo.x, kTo.z}, 0, 0.25F), Paving(0xE0D8CB));
    room.Add(Grid(Steps(kFrom.x, kTo.x, 0.2F), heights).At({0, 0, kTo.z}), Matte(kWall));
    room.Add(Grid(Steps(kFrom.z, kTo.z, 0.25F), heights).At({kFrom.x, 0, 0}, -90), Matte(kPlaster));
    const Vector3 outer{kFrom.x - kThickness, -kThickness, kTo.z + kThickness};
    // The shell closes the room below, behind and on one side; the front and the other side stay
    // open to view.
    room.Add(Box(outer, {kTo.x, -kSkin, kFrom.z}), Matte(kAnthracite));
    room.Add(Box({outer.x, -kSkin, outer.z}, {kTo.x, kTo.y, kTo.z + kSkin}), Matte(kAnthracite));
    room.Add(Box({outer.x, -kSkin, kFrom.z}, {kFrom.x - kSkin, kTo.y, kTo.z + kSkin}),
             Matte(kAnthracite));

    // From here on z = 0 is the wall's face and negative z reaches into the room; x and y stay as
    // in the room.
    const Builder wall = room.At({0, 0, kTo.z});
    wall.Add(Box({kFrom.x, 0, -0.015F}, {kTo.x, 0.07F, 0}), Matte(kCasingWhite));
    AddInverter(wall.At({-0.85F, 1.3F, 0}));
    AddEnergyManager(wall.At({-1.62F, 1.45F, 0}));
    wall.Add(Tube({{-0.75F, 1, -0.05F}, {-0.75F, 0.12F, -0.05F}, {-0.2F, 0.12F, -0.05F}}, 0.018F, 6,
                  0.1F),
             Matte(kSlate));
    wall.Add(Tube({{-0.95F, 1, -0.05F},
                   {-0.95F, 0.75F, -0.05F},
                   {-1.57F, 0.75F, -0.05F},
                   {-1.57F, 1.22F, -0.05F}},
                  0.012F, 6, 0.1F),
             Matte(kSlate));
    wall.Add(Tube({{-0.85F, 1.6F, -0.05F}, {-0.85F, kTo.y, -0.05F}}, 0.018F, 6), Matte(kSlate));
    AddPottedPlant(room.At({-1.7F, 0, -0.45F}), 0.9F);
}

void AddBungalow(Builder builder) {
    const auto [halfWidth, halfDepth, eaves] = kBungalow;
    Dice dice(9);
    AddPlinth(builder, 10.5F);
    // Each pass adds one long wall and one end wall. The half turn supplies the opposite pair with
    // the same openings.
    for (const float yaw : {0.0F, 180.0F}) {
        const Builder side = builder.At({}, yaw);
        AddWall(side.At({-halfWidth, 0, -halfDepth}), {2 * halfWidth, eaves},
                {{{0.9, 0.15}, {4.9, 2.25}, 3},
                 {{6, 0.15}, {7.15, 2.25}, 0},
                 {{8.3, 0.95}, {11.5, 2.25}, 3}});
        AddWall(side.At({halfWidth, 0, -halfDepth}, -90), {2 * halfDepth, eaves},
                {{{1.4, 0.95}, {3.4, 2.25}, 2}, {{5.6, 0.95}, {7.6, 2.25}, 2}});
    }
    kBungalow.AddTo(builder);
    builder.Add(Floor({-5.6F, -7.2F}, {1.4F, -halfDepth}, 0.04F, 0.55F), Paving(kStone));
    AddHedge(builder, {2.2F, -6.2F}, {6.2F, -6.2F}, 0.7F, dice);
    AddTree(builder.At({-8.4F, 0, 1.5F}), 5.5F, 4, dice);
    AddConifer(builder.At({8.5F, 0, 2.4F}), 5.5F, dice);
    AddShrub(builder.At({-7.4F, 0, -3.8F}), 0.7F, 0x69A653, dice);
    AddShrub(builder.At({7.8F, 0, -3}), 0.8F, 0x93BD58, dice);
}

/// Marks the middle of the lower left module, and of its neighbours to the right and above.
void AddFieldMarks(Node& roof) {
    // The module's two sides change places because the modules lie on their long side.
    const Vector2 pitch = Vector2{kModuleSize.y, kModuleSize.x} + kModuleGap;
    // Modules are counted from the field's middle: with 7 x 5 of them, the lower left one is 3
    // pitches to the left and 2 down.
    const Vector2 first = -(kFieldLimit - 1.0F) * pitch / 2.0F;
    const Vector3 onSlope{first.x, PitchedRoof::kThickness + 0.11F,
                          first.y - kBungalow.SlopeLength() / 2};
    kBungalow.Slope(roof, 0).Pivot("Field", onSlope);
    Node& field = roof.Find("Field");
    field.pitch = -PitchedRoof::kPitch;
    // Each axis pivot lies one pitch from Field, so any module's place follows by repeating the
    // two steps; the upper right one is 6 and 4 steps away.
    Builder(field).Pivot("AxisX", kEast * pitch.x);
    Builder(field).Pivot("AxisY", kNorth * pitch.y);
}

// Gives the one-module field the plain signature that Baked's function pointer needs.
void AddLyingModule(Builder builder) {
    AddModuleField(builder.At({}, 90, 90), 1, 1);
}

Node Baked(const std::string& name, void (*add)(Builder), float reach) {
    Node model{name};
    add(model);
    // Must follow `add`, since the rays are traced against the finished model.
    BakeOcclusion(model, RayScene(model, {}), reach);
    return model;
}

}

void WriteConfiguratorModels(const std::filesystem::path& bundles) {
    constexpr float kPartReach = 0.05F;
    const std::filesystem::path battery = bundles / "scene/batteryconfigurator/models";
    // Each part is baked alone, so its shading holds nothing of the parts it will be stacked with.
    WriteGlb(Baked("Base", AddBatteryBase, kPartReach), battery / "base.glb");
    WriteGlb(Baked("Pack", AddBatteryPack, kPartReach), battery / "pack.glb");
    WriteGlb(Baked("Top", AddBatteryTop, kPartReach), battery / "top.glb");
    Node room = Baked("Room", AddUtilityRoom, 0.5F);
    // Added after the bake, so the wall's occlusion takes no account of the marks.
    AddUnitMarks(Builder(room).At(kNorth * kWallFace));
    WriteGlb(room, battery / "room.glb");

    const std::filesystem::path modules = bundles / "scene/moduleconfigurator/models";
    WriteGlb(Baked("Module", AddLyingModule, kPartReach), modules / "module.glb");
    Node roof = Baked("Bungalow", AddBungalow, 1.8F);
    AddFieldMarks(roof);
    WriteGlb(roof, modules / "roof.glb");
}

}
