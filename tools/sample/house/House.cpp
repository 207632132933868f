/*
 * Assembles the whole house as one node tree and then bakes its occlusion. Building and grounds go
 * straight into the root, while rooms and cables get groups that walks can leave out by name. The
 * shapes must be in place before the bakes, which run twice because the outside and the rooms are
 * seen in different states.
 */
#include "sample/house/House.h"

#include "sample/house/Plan.h"
#include "sample/render/Occlusion.h"

namespace orvanta::sample {
namespace {

constexpr float kOutdoorReach = 2.2F;
constexpr float kIndoorReach = 1.1F;

/// Empty nodes for pinned labels and for point lights.
void AddAnchors(Builder anchors) {
    // Typed in by hand, not derived from the models: BasementBattery has x = 3.68, the middle of
    // the two stacks at 3.3 and 4.06 in the basement, so moving a stack means changing this too.
    const std::pair<const char*, Vector3> places[] = {
        {"Modules", {0, 6.9, -2.8}},
        {"Battery", {1.3, 1.45, -4.3}},
        {"EnergyManager", {4.45, 1.85, -4.1}},
        {"Carport", {9.2, 3.1, -1.2}},
        {"Company", {-11, 2.5, -8.6}},
        {"EnergyDay", {-3, 4.3, -4.2}},
        {"Recycling", {13.1, 1.2, -4.4}},
        {"Protection", {-3.4, 1.5, -10.9}},
        {"HeatPump", {-6.6, 1.5, -2.9}},
        {"Grid", {-6.7, 1.4, -8.2}},
        {"Charger", {11.55, 1.7, -3.6}},
        {"BasementBattery", {3.68, -1.55, -2.4}},
        {"BasementInverter", {1.9, -1.02, -2.15}},
        {"BasementManager", {0.65, -1.02, -2.05}},
        {"LightLiving", {-2.4, 2, -2.2}},
        {"LightKitchen", {2.4, 2, -2.2}},
        {"LightBedroom", {-2.4, 4.8, -2}},
        {"LightOffice", {2.4, 4.8, -2}},
        {"LightBasement", {0.3, -0.9, -4.6}},
        {"LightTerrace", {-1, 2.2, -5.4}},
        {"LightCarport", {9.2, 2.1, -3.4}},
    };
    for (const auto& [name, position] : places) {
        anchors.Pivot(name, position);
    }
}

}

Node MakeHouseWorld() {
    Node world{"House"};
    const Builder builder(world);
    AddBuilding(builder);
    AddGrounds(builder);
    AddInterior(builder.Group("Interior"));
    AddCables(builder.Group("Cables"));
    AddAnchors(builder.Group("Anchors"));

    // Besides saving time, this lets the sun into the open rooms.
    for (const char* name : {"Ground", "Landscape", "Interior", "Cables", "Modules"}) {
        // Find looks among the root's direct children and throws, so each name must be a top-level
        // node by now.
        world.Find(name).castsShadows = false;
    }

    // The rooms are only ever seen with the house open, so that is how they are baked.
    BakeOcclusion(world, RayScene(world, kInnerNodes), kOutdoorReach, kInnerNodes);
    NodeNames absent = kCoverNodes;
    absent.emplace_back("Cables");
    BakeOcclusion(world.Find("Interior"), RayScene(world, absent), kIndoorReach);
    return world;
}

}
