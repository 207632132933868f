/*
 * Builds the house shell: a detailed front, plain side and back walls, the roof, the rafters
 * beneath it and the solar modules on one slope. AddBuilding hands each helper a builder for its
 * own named group, so the parts can be shown or faded separately. Measurements are local to the
 * builder a helper receives, and kRoof is the one source of slope geometry for roof, rafters and
 * modules.
 */
#include "sample/house/House.h"
#include "sample/house/Plan.h"
#include "sample/kit/Solids.h"
#include "sample/models/Architecture.h"
#include "sample/models/Battery.h"
#include "sample/models/Devices.h"
#include "sample/models/Finishes.h"
#include "sample/models/SolarModule.h"

namespace orvanta::sample {
namespace {

using namespace plan;

constexpr PitchedRoof kRoof{kHalfWidth, kHalfDepth, kEaves};

void AddBalcony(Builder balcony) {
    constexpr float kHalf = 2.2F;
    constexpr float kDepth = 1.15F;
    balcony.Add(Box({-kHalf, -0.2F, -kDepth}, {kHalf, 0, 0}, 0.02F), Matte(kPlaster));
    // The points run from the wall out, along the front and back to the wall. The posts below are
    // set between points 1 and 2, so the order matters.
    const Path rail{{0.06F - kHalf, 1, 0},
                    {0.06F - kHalf, 1, 0.06F - kDepth},
                    {kHalf - 0.06F, 1, 0.06F - kDepth},
                    {kHalf - 0.06F, 1, 0}};
    // One path makes three rails, at heights 1, 0.7 and 0.4; only the undropped one gets the
    // thicker handrail radius.
    for (const float drop : {0.0F, 0.3F, 0.6F}) {
        balcony.Add(Tube(rail, drop > 0 ? 0.018F : 0.035F, 4, 0.04F).At({0, -drop, 0}),
                    Matte(kAnthracite));
    }
    for (const float x : Steps(rail[1].x, rail[2].x, 1.1F)) {
        balcony.Add(Block({0.05F, 1, 0.05F}).At({x, 0, rail[1].z}), Matte(kAnthracite));
    }
}

void AddFacade(Builder facade) {
    // Puts the origin at the lower corner of the front, so openings and fittings are measured from
    // there and negative z points away from the house.
    const Builder wall = facade.At({-kHalfWidth, 0, -kHalfDepth});
    AddWall(wall, {2 * kHalfWidth, kEaves},
            {{{0.8, kGroundFloor}, {4.4, 2.4}, 3},
             {{5.5, 1.75}, {7.3, 2.4}, 2},
             {{7.9, kGroundFloor}, {9.05, 2.4}, 0},
             {{1.2, 3}, {4, 5}, 3},
             {{5.5, 3.75}, {7.3, 5}, 2},
             {{7.9, 3.75}, {9.05, 5}, 1}},
            {{0, 3}, {4.8, kEaves}});
    // Strips one wall thick close both ends of the front up to kSection, where the side walls of
    // AddOtherWalls begin.
    for (const float side : {-1.0F, 1.0F}) {
        const Shape end = Grid({-kWall / 2, kWall / 2}, Steps(0, kEaves, 0.8F));
        facade.Add(end.At({side * kHalfWidth, 0, kSection - kWall / 2}, -side * 90),
                   Matte(kPlaster));
        const float x = side * (kHalfWidth - 0.12F);
        facade.Add(Tube({{x, 5.3F, -4.48F}, {x, 5.15F, -4.45F}, {x, 4.9F, -4.07F}, {x, 0, -4.07F}},
                        0.045F, 6, 0.1F),
                   Matte(kZinc));
    }
    // Centred at 2.6 with a half width of 2.2, the balcony ends at 4.8, the same edge as the last
    // rectangle given to AddWall above.
    AddBalcony(wall.At({2.6F, kUpperFloor, 0}));
    wall.Add(Box({7.6F, 2.55F, -1}, {9.6F, 2.67F, 0}, 0.015F), Matte(kAnthracite));
    wall.Add(Box({7.6F, 0, -0.9F}, {9.4F, kGroundFloor, 0}, 0.015F), Matte(0xB9BBBD));
    for (const float x : {0.45F, 4.8F, 7.6F}) {
        wall.Add(Block({0.14F, 0.04F, 0.14F}).At({x, 2.2F, -0.07F}), Matte(kAnthracite));
        // The glowing part goes into a subgroup while its bracket stays with the facade, so the
        // light can be handled separately.
        wall.Group("Lamps").Add(Block({0.11F, 0.24F, 0.11F}).At({x, 1.96F, -0.07F}), Lamp());
    }
    for (const float x : {5.95F, 6.7F}) {
        AddPlainBatteryStack(wall.At({x, kPaved, -0.26F}).Scaled(1.15F).Group("Battery"), 5);
    }
    AddEnergyManager(wall.At({9.45F, 1.55F, 0}).Group("EnergyManager"));
}

void AddOtherWalls(Builder walls) {
    // Hidden solids, which keep casting the house's shadow while it stands open.
    constexpr float kCore = kInnerHalfWidth + 0.08F;
    walls.Add(Box({-kCore, 0, kRoomBack + 0.05F}, {kCore, kEaves - 0.05F, kHalfDepth - kWall}),
              Matte(kPlaster));
    for (const float side : {-1.0F, 1.0F}) {
        walls.Add(Box({side * kCore, 0, kSection + 0.02F},
                      {side * (kCore + 0.02F), kEaves - 0.05F, kHalfDepth - kWall}),
                  Matte(kPlaster));
    }

    // Side walls cover only the part behind kSection; AddFacade closes the rest. Both share one
    // window list, but one wall starts at the back corner and the other at kSection, so the
    // offsets count from opposite ends.
    const float length = kHalfDepth - kSection;
    const std::vector<Opening> sideWindows{{{1.2, 1}, {2.8, 2.4}, 2},
                                           {{4.9, 1}, {6.5, 2.4}, 2},
                                           {{1.2, 3.75}, {2.8, 5}, 2},
                                           {{4.9, 3.75}, {6.5, 5}, 2}};
    AddWall(walls.At({-kHalfWidth, 0, kHalfDepth}, 90), {length, kEaves}, sideWindows);
    AddWall(walls.At({kHalfWidth, 0, kSection}, -90), {length, kEaves}, sideWindows);
    // Turned by 180 degrees, this wall starts at the positive x corner, and its openings are
    // measured from there.
    AddWall(walls.At({kHalfWidth, 0, kHalfDepth}, 180), {2 * kHalfWidth, kEaves},
            {{{1, 1}, {2.8, 2.4}, 2},
             {{4.4, 1}, {5.6, 5}, 1},
             {{7.2, 1}, {9, 2.4}, 2},
             {{1, 3.75}, {2.8, 5}, 2},
             {{7.2, 3.75}, {9, 5}, 2}});
}

void AddRoof(Builder roof) {
    kRoof.AddTo(roof);
    // The chimney ends at 7.2 + 1.9 = 9.1, where the cap sits. The pipe starts at 9.15, inside the
    // cap, so no gap shows.
    roof.Add(Block({0.8F, 1.9F, 0.6F}, 0.02F).At({2.6F, 7.2F, 1.2F}), Matte(kPlaster));
    roof.Add(Block({0.95F, 0.08F, 0.75F}, 0.015F).At({2.6F, 9.1F, 1.2F}), Matte(kAnthracite));
    roof.Add(Cylinder(0.11F, 0.3F, 8).At({2.6F, 9.15F, 1.2F}), Matte(kZinc));
}

/// The timber that carries the modules once the roof has faded.
void AddRafters(Builder rafters) {
    for (const float yaw : {0.0F, 180.0F}) {
        for (const float x : Steps(-4.85F, 4.85F, 1.25F)) {
            // Rafters end at 0.17 above the slope plane and the modules are placed at 0.32, both
            // in kRoof's slope coordinates; raising one means checking the other.
            kRoof.Slope(rafters, yaw)
                .Add(
                    Box({x - 0.05F, 0.03F, 0.25F - kRoof.SlopeLength()}, {x + 0.05F, 0.17F, 0.05F}),
                    Matte(kOak));
        }
    }
    rafters.Add(Box({-4.95F, kRoof.Ridge() - 0.2F, -0.08F}, {4.95F, kRoof.Ridge() + 0.05F, 0.08F}),
                Matte(kOak));
    for (const float x : {-4.85F, 0.0F, 4.85F}) {
        rafters.Add(Block({0.14F, kRoof.Ridge() - kEaves, 0.14F}).At({x, kEaves, 0}), Matte(kOak));
    }
}

}

void AddBuilding(Builder world) {
    AddFacade(world.Group("Facade"));
    AddOtherWalls(world.Group("Walls"));
    AddRoof(world.Group("Roof"));
    // Rafters belong to the interior rather than to the roof group, so they remain when that group
    // fades.
    AddRafters(world.Group("Interior").Group("Rafters"));
    AddModuleField(kRoof.Slope(world.Group("Modules"), 0).At({0, 0.32F, -2.7F}, 0, 90), 9, 3);
}

}
