/*
 * Builds the rooms seen when the house is cut open, and their furniture. Shell and cut faces are
 * placed in house coordinates; each furnished room works from an origin at its own floor and back
 * wall, with negative z towards the cut. Moving a Builder keeps its node, so the groups named here
 * become children of the node AddInterior receives, and using one name in two rooms would merge
 * them. Lamps, screens and some appliances go into such groups so that scenes can switch them.
 */
#include "sample/house/House.h"
#include "sample/house/Plan.h"
#include "sample/kit/Solids.h"
#include "sample/models/Battery.h"
#include "sample/models/Devices.h"
#include "sample/models/Finishes.h"
#include "sample/models/Furniture.h"

namespace orvanta::sample {
namespace {

using namespace plan;

// Half the thickness: the wall between the rooms runs from x = -0.1 to 0.1.
constexpr float kPartition = 0.1F;
// Clear height of the ground floor alone, 3 - 0.28 - 0.15 = 2.57; the upper rooms have 5.6 - 3 =
// 2.6.
constexpr float kRoomHeight = kUpperFloor - kSlab - kGroundFloor;
constexpr Rgb kPaint = 0xF5F1EA;

// Corner from has the smaller x, y and z, to the larger; the open side lies at from.z. cell is the
// step of the floor grid, stretched 1.3 times for wall heights and 1.5 times along the side walls.
struct Room {
    Vector3 from;
    Vector3 to;
    Finish floor;
    Rgb backWall;
    float cell = 0.5F;
};

/// The floor and the three walls of a room that is open to the south.
void AddRoom(Builder builder, const Room& room) {
    const auto& [from, to, floor, backWall, cell] = room;
    const std::vector<float> heights = Steps(from.y, to.y, cell * 1.3F);
    builder.Add(Floor({from.x, from.z}, {to.x, to.z}, from.y, cell), floor);
    builder.Add(Grid(Steps(from.x, to.x, cell), heights).At({0, 0, to.z}), Matte(backWall));
    builder.Add(Grid(Steps(from.z, to.z, cell * 1.5F), heights).At({from.x, 0, 0}, -90),
                Matte(kPaint));
    // A yaw of 90 turns local x into -z, so the steps are negated: a room from z = -3.7 to 0 gets
    // steps 0 to 3.7, which land on 0 to -3.7. The opposite wall, at -90, maps x to z and needs no
    // negation.
    builder.Add(Grid(Steps(-to.z, -from.z, cell * 1.5F), heights).At({to.x, 0, 0}, 90),
                Matte(kPaint));
}

void AddStructure(Builder builder) {
    const float inner = kInnerHalfWidth;
    const Finish parquet = Planks(0xDDB98A);
    const float ceiling = kUpperFloor - kSlab;
    AddRoom(
        builder,
        {{-inner, kGroundFloor, kSection}, {-kPartition, ceiling, kRoomBack}, parquet, 0xDCE5DA});
    AddRoom(builder, {{kPartition, kGroundFloor, kSection},
                      {inner, ceiling, kRoomBack},
                      Paving(0xE2DED6),
                      kPaint});
    AddRoom(builder,
            {{-inner, kUpperFloor, kSection}, {-kPartition, kEaves, kRoomBack}, parquet, 0xC9DAE6});
    AddRoom(builder,
            {{kPartition, kUpperFloor, kSection}, {inner, kEaves, kRoomBack}, parquet, 0xF1E3CB});
    AddRoom(builder, {{-inner, kBasementFloor, kSection},
                      {inner, kGroundFloor - kSlab, kBasementBack},
                      Paving(0xC9C6C0),
                      0xB4C4D2,
                      0.34F});

    const Finish cut = Matte(kSectionColor);
    const auto addCut = [&](Vector2 from, Vector2 to) {
        // A 2 cm strip just south of the open edge, which gives slabs and walls a solid cut face.
        builder.Add(Box({from, kSection - 0.02F}, {to, kSection}), cut);
    };
    for (const float floor : {kBasementFloor, kGroundFloor, kUpperFloor}) {
        addCut({-inner, floor - kSlab}, {inner, floor});
        // The floor surface lies at the top of the slab; this card closes it 0.28 lower, as the
        // ceiling of any room below.
        const Shape underside = Card({2 * inner, kRoomBack - kSection});
        builder.Add(underside.At({0, floor - kSlab, (kSection + kRoomBack) / 2}, 0, -90),
                    Matte(kPaint));
    }
    addCut({-kPartition, kGroundFloor}, {kPartition, ceiling});
    addCut({-kPartition, kUpperFloor}, {kPartition, kEaves});
    const auto addTop = [&](Vector2 from, Vector2 to) {
        // Here from and to are x and z. The lids close the wall tops, which come into view once
        // the roof is left out.
        builder.Add(Box({from.x, kEaves - 0.02F, from.y}, {to.x, kEaves + 0.01F, to.y}), cut);
    };
    addTop({-kPartition, kSection}, {kPartition, kRoomBack});
    for (const float side : {-1.0F, 1.0F}) {
        // Ends 5 mm inside the building's outer planes, since faces in the same plane would
        // flicker.
        addCut({side * inner, kBasementFloor - kSlab}, {side * (kHalfWidth - 0.005F), kEaves});
        addTop({side * inner, kSection}, {side * (kHalfWidth - 0.005F), kHalfDepth - 0.005F});
    }
    // The northern rooms stay closed under the attic floor.
    builder.Add(Floor({-inner, kRoomBack}, {inner, kHalfDepth}, kEaves, 1.2F), parquet);
}

// Cord and shade use the same coordinates, so room and lamp must share one origin, as a builder
// and its Group do. That origin must be at ground floor level: from y = 1.75 the cord runs 0.82 up
// to kRoomHeight.
void AddPendant(Builder room, Builder lamp, Vector3 place) {
    room.Add(Tube({place, {place.x, kRoomHeight, place.z}}, 0.012F, 3), Matte(kAnthracite));
    lamp.Add(LampShade(0.22F, 0.22F).At(place), Lamp());
}

void AddStandingLamp(Builder room, Builder lamp, Vector3 place, float height) {
    // The shade grows with the lamp: a height of 1.35 gives a radius of 0.22, a bedside lamp of
    // 0.28 gives 0.125.
    const float radius = 0.1F + height * 0.09F;
    room.Add(Cylinder(radius * 0.6F, 0.03F, 8).At(place), Matte(kAnthracite));
    room.Add(Tube({place, place + kUp * height}, 0.018F, 4), Matte(kAnthracite));
    lamp.Add(LampShade(radius, radius * 1.4F).At(place + kUp * height), Lamp());
}

void AddRug(Builder room, Vector2 from, Vector2 to, Rgb color) {
    room.Add(Floor(from, to, 0.015F, 0.45F), Matte(color));
}

/// Rooms are furnished from the middle of the house at their floor's height, so z = 0 is their
/// back wall.
void AddLivingRoom(Builder room) {
    AddRug(room, {-3.9F, -3.2F}, {-1, -1.1F}, 0xEDE6D8);
    AddSofa(room.At({-4.1F, 0, -2.1F}, -90), 1.9F, 0x3F7FA8);
    AddSofa(room.At({-0.95F, 0, -2.3F}, 65), 0.66F, 0xD9825B);
    AddTable(room.At({-2.6F, 0, -2.1F}), {1, 0.4F, 0.7F}, kOak);
    AddCupboard(room.At({-2.7F, 0, 0}), {2.2F, 0.45F, 0.45F}, 3, kCasingWhite);
    const Builder television = room.At({-2.7F, 1.15F, -0.02F});
    AddDisplay(television, television.Group("Television"), 1.6F, Television());
    AddShelves(room.At({-0.8F, 0, 0}), {1, 1.9F}, 0.14F);
    AddStandingLamp(room, room.Group("LampLiving"), {-4.25F, 0, -0.55F}, 1.35F);
    AddWallArt(room.At({-kInnerHalfWidth, 1.6F, -2.1F}, -90), {1.2F, 0.75F}, 0x5E9C7A);
    AddPottedPlant(room.At({-4.3F, 0, -3.45F}), 0.7F);
}

void AddKitchen(Builder room) {
    constexpr Rgb kFronts = 0x4F7C8A;
    AddCupboard(room.At({0.85F, 0, 0}), {1.2F, 0.86F, 0.6F}, 2, kFronts);
    AddCupboard(room.At({2.95F, 0, 0}), {1.6F, 0.86F, 0.6F}, 3, kFronts);
    // Lies on the 0.86 high cupboards. They span x = 0.25 to 1.45 and 2.15 to 3.75, and the stove
    // fills the gap, so these positions and widths have to change together.
    room.Add(Box({0.22F, 0.86F, -0.64F}, {3.78F, 0.91F, 0}, 0.01F), Matte(kOak));
    AddCupboard(room.At({2.95F, 1.5F, 0}), {1.6F, 0.65F, 0.35F}, 3, kCasingWhite);
    AddCupboard(room.At({4.2F, 0, 0}), {0.8F, 2.15F, 0.65F}, 1, 0xD5DADF);
    room.Add(Box({2.7F, 0.9F, -0.52F}, {3.3F, 0.92F, -0.16F}), Matte(0x8E979F));
    room.Add(Tube({{3, 0.9F, -0.1F}, {3, 1.25F, -0.1F}, {3, 1.25F, -0.3F}, {3, 1.15F, -0.3F}},
                  0.018F, 4, 0.06F),
             Matte(kAnthracite));

    const Builder stove = room.At({1.8F, 0, 0});
    stove.Add(Box({-0.35F, 0, -0.61F}, {0.35F, 0.925F, -0.02F}), Matte(kAnthracite));
    stove.Add(Block({0.56F, 0.03F, 0.04F}).At({0, 0.68F, -0.63F}), Matte(kAluminium));
    // Group makes the node here and finds it again below, so door and plates are switched as one.
    // Each lies 1 cm off the stove's body.
    stove.Group("Oven").Add(Card({0.54F, 0.42F}).At({0, 0.42F, -0.62F}), Oven());
    for (const float x : {-0.17F, 0.17F}) {
        stove.Group("Oven").Add(Disc(0.13F, 10).At({x, 0.935F, -0.42F}, 0, 90), Oven());
    }
    stove.Add(Cylinder(0.1F, 0.15F, 10).At({0.17F, 0.93F, -0.42F}), Matte(0xD96C4F));
    stove.Add(Block({0.8F, 0.08F, 0.5F}, 0.01F).At({0, 1.6F, -0.25F}), Matte(kAluminium));
    // 1.67 + 0.9 = 2.57 reaches kRoomHeight; the length is typed in, so other floor heights need a
    // new one.
    stove.Add(Block({0.3F, 0.9F, 0.28F}).At({0, 1.67F, -0.14F}), Matte(kAluminium));
    AddWallArt(room.At({0.75F, 1.6F, 0}), {0.55F, 0.7F}, 0xD96C4F);

    const Builder dining = room.At({3.35F, 0, -2.4F});
    AddTable(dining, {1.4F, 0.75F, 0.9F}, kOak);
    dining.Add(Lathe({{0.06F, 0}, {0.17F, 0.09F}, {0, 0.07F}}, 8).At({0, 0.75F, 0}),
               Matte(kSunYellow));
    for (const float yaw : {0.0F, 90.0F, 270.0F}) {
        // Turning first and then stepping along the turned z sets the chairs around the table: yaw
        // 90 goes to x = 0.8, 270 to -0.8, each 0.1 off the table's edge. The side towards the cut
        // stays free.
        AddChair(dining.At({}, yaw).At({0, 0, yaw > 0 ? 0.8F : 0.55F}), kCasingWhite);
    }
    for (const float x : {-0.35F, 0.35F}) {
        AddPendant(dining, dining.Group("LampKitchen"), {x, 1.75F, 0});
    }
}

void AddBedroom(Builder room) {
    AddRug(room, {-4.3F, -3}, {-1.6F, -1.2F}, 0xE9E4DA);
    AddBed(room.At({-2.95F, 0, 0}));
    for (const float x : {-4.25F, -1.65F}) {
        AddCupboard(room.At({x, 0, 0}), {0.5F, 0.48F, 0.42F}, 1, kCasingWhite);
        AddStandingLamp(room, room.Group("LampBedroom"), {x, 0.48F, -0.22F}, 0.28F);
    }
    AddWallArt(room.At({-2.95F, 1.6F, 0}), {1.2F, 0.6F}, 0x2F7FB5);
    AddCupboard(room.At({-0.7F, 0, 0}), {1.1F, 2.1F, 0.6F}, 2, kCasingWhite);
    AddPottedPlant(room.At({-0.6F, 0, -3.1F}), 1.2F);
}

void AddOffice(Builder room) {
    AddRug(room, {2.2F, -3.2F}, {4.3F, -1.5F}, 0x9DBFB0);
    const Builder desk = room.At({1.6F, 0, -0.45F});
    AddTable(desk, {2, 0.75F, 0.8F}, kCasingWhite);
    const Builder monitor = desk.At({0, 1.18F, 0.15F});
    AddDisplay(monitor, monitor.Group("Computer"), 0.95F, Monitor());
    desk.Add(Block({0.1F, 0.3F, 0.04F}).At({0, 0.75F, 0.18F}), Matte(kAnthracite));
    desk.Add(Block({0.5F, 0.02F, 0.16F}).At({0, 0.75F, -0.15F}), Matte(kAnthracite));
    desk.Add(Block({0.22F, 0.48F, 0.45F}, 0.015F).At({-0.65F, 0, 0}), Matte(kAnthracite));
    AddStandingLamp(desk, desk.Group("LampOffice"), {0.78F, 0.75F, 0.1F}, 0.38F);
    AddChair(desk.At({0.45F, 0, -0.8F}, 140), 0xD96C4F);
    AddShelves(room.At({3.75F, 0, 0}), {1.5F, 1.9F}, 0.16F);
    AddSofa(room.At({3.85F, 0, -2.3F}, 50), 0.7F, 0xE9B23C);
    AddPottedPlant(room.At({0.55F, 0, -2.6F}), 0.9F);
}

void AddLaundryMachine(Builder machine, Builder door, const Finish& glass) {
    machine.Add(Box({-0.32F, 0, -0.62F}, {0.32F, 0.88F, -0.03F}, 0.025F), Gloss(kCasingWhite));
    machine.Add(Cylinder(0.23F, 0.03F, 14).At({0, 0.4F, -0.62F}, 0, -90), Gloss(kAluminium));
    machine.Add(Card({0.52F, 0.08F}).At({0, 0.77F, -0.625F}), Matte(kAnthracite));
    door.Add(Disc(0.17F, 14).At({0, 0.4F, -0.66F}), glass);
}

void AddBasement(Builder room) {
    const Builder tank = room.At({-4.1F, 0, -0.5F});
    tank.Add(Lathe({{0.4F, 0}, {0.4F, 1.55F}, {0.33F, 1.7F}, {0.18F, 1.78F}, {0, 1.8F}}, 14),
             Gloss(0xDDE1E5));
    tank.Add(Disc(0.09F, 10).At({0, 1.25F, -0.41F}), Gloss(kAnthracite));
    for (const auto& [y, color] : {std::pair{1.35F, 0xD9553FU}, {0.5F, 0x3F8FD0U}}) {
        // The lower pipe turns upwards further out, at x = 0.7 against 0.53, so it passes clear of
        // the upper one.
        const float x = 0.8F - y * 0.2F;
        tank.Add(Tube({{0.3F, y, 0}, {x, y, 0}, {x, 2.45F, 0}}, 0.035F, 5, 0.1F), Gloss(color));
    }
    const Builder washer = room.At({-2.75F, 0, 0});
    AddLaundryMachine(washer, washer.Group("WashingMachine"), Indicator());
    const Builder dryer = room.At({-2.05F, 0, 0});
    // The dryer passes itself as the door, so its glass is a fixed part with no node to switch.
    AddLaundryMachine(dryer, dryer, Gloss(0x36485A));
    dryer.Add(Block({0.46F, 0.22F, 0.34F}, 0.04F).At({0, 0.88F, -0.33F}), Matte(0xE9B23C));

    AddDistributionBoard(room.At({-0.7F, 1.15F, 0}).Group("DistributionBoard"));
    AddEnergyManager(room.At({0.65F, 1.3F, 0}).Scaled(1.4F).Group("EnergyManager"));
    room.Add(Tube({{0.3F, 1.3F, -0.02F}, {-0.4F, 1.3F, -0.02F}}, 0.014F, 4), Matte(kOwnUseGreen));
    room.Add(Tube({{1, 1.3F, -0.02F}, {1.65F, 1.3F, -0.02F}}, 0.014F, 4), Matte(kOwnUseGreen));
    AddInverter(room.At({1.9F, 1.25F, 0}).Group("Inverter"));
    for (const float x : {3.3F, 4.06F}) {
        // Scaled comes before Group, so a stack grows about its own foot. The second stack joins
        // the node that the first one made.
        AddPlainBatteryStack(room.At({x, 0, -0.28F}).Scaled(1.15F).Group("Battery"), 6);
    }
    for (const float x : {-2.4F, 2.9F}) {
        room.Group("LampBasement").Add(Block({1.2F, 0.07F, 0.08F}).At({x, 1.95F, -0.04F}), Lamp());
    }
}

}

void AddInterior(Builder interior) {
    AddStructure(interior);
    AddLivingRoom(interior.At({0, kGroundFloor, kRoomBack}));
    AddKitchen(interior.At({0, kGroundFloor, kRoomBack}));
    AddBedroom(interior.At({0, kUpperFloor, kRoomBack}));
    AddOffice(interior.At({0, kUpperFloor, kRoomBack}));
    // The basement is shallower: its z = 0 lies at -1.9 in the house and its floor at -2.6, so the
    // inverter at y = 1.25 ends up at -1.35.
    AddBasement(interior.At({0, kBasementFloor, kBasementBack}));
}

}
