/*
 * Lays the house's power lines as tubes along fixed paths, one named group for each run. A table
 * pairs each name with its points, and a single loop turns the table into geometry. Shared
 * constants hold the heights and depths, so runs that follow the same wall, floor or slab stay
 * aligned.
 */
#include "sample/house/House.h"
#include "sample/house/Plan.h"
#include "sample/kit/Solids.h"
#include "sample/models/Finishes.h"

namespace orvanta::sample {

void AddCables(Builder cables) {
    using namespace plan;
    constexpr float kRadius = 0.046F;
    // Cables keep to the cut faces and the floors, where no wall hides them.
    constexpr float kCut = kSection - 0.07F;
    // The 0.07 offset exceeds the cable radius of 0.046, so a tube clears the wall by 0.024.
    constexpr float kWallFace = kBasementBack - 0.07F;
    // Half a slab below the floor is the middle of the slab's cut face, where the cables to the
    // rooms branch off.
    constexpr float kLowSlab = kGroundFloor - kSlab / 2;
    constexpr float kHighSlab = kUpperFloor - kSlab / 2;
    // Lies 0.06 above the floor, which leaves 0.014 under the tube.
    constexpr float kLow = kGroundFloor + 0.06F;
    constexpr float kHigh = kUpperFloor + 0.06F;
    // The middle of the outer wall's thickness, used with either sign for the two sides.
    constexpr float kEdge = kHalfWidth - kWall / 2;
    constexpr float kCellar = kBasementFloor + 0.06F;
    constexpr float kCellarSlab = kBasementFloor - kSlab / 2;
    // A height here, although Grounds.cpp uses the same name for a colour.
    constexpr float kLawn = 0.09F;

    // Each path runs the way the power flows.
    const std::pair<const char*, Path> runs[] = {
        {"FromPanel",
         {{4.4, 5.75, -4.15},
          {kEdge, 5.6, -4.05},
          {kEdge, 5.2, kCut},
          {kEdge, -0.4, kCut},
          {1.9, -0.4, kCut},
          {1.9, -0.55, kWallFace},
          {1.9, -1, kWallFace}}},
        {"ToBattery", {{2.2, -1.2, kWallFace}, {3, -1.2, kWallFace}}},
        {"FromBattery",
         {{3, -2.1, kWallFace},
          {2.1, -2.1, kWallFace},
          {2.1, -1.4, kWallFace},
          {1.92, -1.4, kWallFace},
          {1.92, -2.1, kWallFace},
          {-0.43, -2.1, kWallFace},
          {-0.43, -1.9, kWallFace}}},
        {"InverterToBoard",
         {{1.75, -1.7, kWallFace}, {1.75, -1.85, kWallFace}, {-0.36, -1.85, kWallFace}}},
        {"FromBasement",
         {{-0.55, -1, kWallFace},
          {-0.55, -0.55, kWallFace},
          {0, -0.4, kCut},
          {0, kHighSlab, kCut}}},
        {"Television",
         {{0, kLowSlab, kCut},
          {-1.7, kLowSlab, kCut},
          {-1.7, kLow, kCut},
          {-1.7, kLow, -0.55},
          {-1.7, 0.7, -0.5},
          {-1.7, 0.7, -0.07},
          {-1.7, 1.2, -0.07},
          {-1.9, 1.2, -0.07}}},
        {"Oven",
         {{0, kLowSlab, kCut}, {1.8, kLowSlab, kCut}, {1.8, kLow, kCut}, {1.8, kLow, -0.6}}},
        {"Computer",
         {{0, kHighSlab, kCut}, {0.95, kHighSlab, kCut}, {0.95, kHigh, kCut}, {0.95, kHigh, -0.6}}},
        {"WashingMachine",
         {{-1.05, -1.3, kWallFace}, {-2.75, -1.3, kWallFace}, {-2.75, -1.75, kWallFace}}},
        {"ToPump",
         {{-0.85, -1, kWallFace},
          {-0.85, -0.55, kWallFace},
          {-0.85, -0.4, kCut},
          {-kEdge, -0.4, kCut},
          {-kEdge, kLawn, kCut},
          {kHeatPump.x, kLawn, kCut},
          {kHeatPump.x, 0.3, -3.1}}},
        {"Grid",
         {{-0.85, -1.9, kWallFace},
          {-0.85, kCellar, kWallFace},
          {-0.85, kCellar, kCut},
          {-0.85, kCellarSlab, kCut},
          {-kEdge, kCellarSlab, kCut},
          {-kEdge, -0.8, kCut},
          {-4.93, -0.7, -4.6},
          {-4.93, kLawn, -4.6},
          {-5.5, kLawn, -4.6},
          {-5.5, kLawn, kGridCabinet.z},
          {kGridCabinet.x, kLawn, kGridCabinet.z}}},
        {"Charger",
         {{-0.64, -1.9, kWallFace},
          {-0.64, kCellar, kWallFace},
          {-0.64, kCellar, kCut},
          {-0.64, kCellarSlab, kCut},
          {kEdge, kCellarSlab, kCut},
          {kEdge, -0.8, kCut},
          {4.93, -0.7, -4.6},
          {4.93, kLawn, -4.6},
          {11.7, kLawn, -4.6},
          {11.7, kLawn, -3.5},
          {11.7, 1.3, -3.5}}},
    };
    // Reversing a path would reverse its flow. Television, Oven and Computer start on the riser at
    // x = 0 that FromBasement climbs, so moving the riser means moving their first points too.
    // ToPump and Grid take their ends from the plan's positions, whereas the other ends are plain
    // numbers that must be moved by hand together with their devices.
    for (const auto& [name, path] : runs) {
        cables.Group(name).Add(Tube(path, kRadius, 5, 0.12F), Cable());
    }
}

}
