#include <algorithm>

#include "sample/house/House.h"
#include "sample/house/Plan.h"
#include "sample/kit/Solids.h"
#include "sample/models/Battery.h"
#include "sample/models/Devices.h"
#include "sample/models/Finishes.h"
#include "sample/models/SolarModule.h"

namespace orvanta::sample {
namespace {

using namespace plan;

constexpr Rgb kPlaster = 0xF7F4EE;
constexpr Rgb kPlinth = 0x8C9096;
constexpr Rgb kCladding = 0xD2A06A;
constexpr Rgb kTiles = 0x6A717B;
constexpr Rgb kZinc = 0xA9B0B8;
constexpr float kReveal = 0.16F;
constexpr float kOverhang = 0.45F;

/// Walls are built from their left end as seen from outside, with x along them.
struct Opening {
    Vector2 from;
    Vector2 to;
    /// 0 makes it the front door.
    int panes = 1;

    bool Holds(Vector2 point) const { return glm::clamp(point, from, to) == point; }
};

void AddDoor(Builder wall, const Opening& door) {
    const Vector2 middle = (door.from + door.to) / 2.0F;
    wall.Add(Card(door.to - door.from).At({middle, kReveal}), Matte(0x1F6FA5));
    wall.Group("Windows").Add(Card({0.18F, 1.6F}).At({middle.x + 0.2F, middle.y, kReveal - 0.01F}),
                              WindowGlass());
    wall.Add(Block({0.04F, 0.9F, 0.05F}).At({door.from.x + 0.2F, 0.8F, kReveal - 0.05F}),
             Matte(kAluminium));
}

void AddOpening(Builder wall, const Opening& opening) {
    constexpr float kBar = 0.07F;
    const Vector2 size = opening.to - opening.from;
    const Vector2 middle = (opening.from + opening.to) / 2.0F;
    for (const float side : {-1.0F, 1.0F}) {
        const Vector2 edge = middle + size * side / 2.0F;
        wall.Add(Card({kReveal, size.y}).At({edge.x, middle.y, kReveal / 2}, side * 90),
                 Matte(kPlaster));
        wall.Add(Card({size.x, kReveal}).At({middle.x, edge.y, kReveal / 2}, 0, -side * 90),
                 Matte(kPlaster));
        wall.Add(Box({opening.from.x, edge.y, kReveal - 0.04F},
                     {opening.to.x, edge.y - side * kBar, kReveal}),
                 Matte(kAnthracite));
    }
    const int panes = std::max(1, opening.panes);
    for (int bar = 0; bar <= panes; ++bar) {
        const float x = opening.from.x + kBar / 2 + (size.x - kBar) * bar / panes;
        wall.Add(Block({kBar, size.y, 0.05F}).At({x, opening.from.y, kReveal - 0.025F}),
                 Matte(kAnthracite));
    }
    if (opening.panes == 0) {
        AddDoor(wall, opening);
        return;
    }
    wall.Group("Windows").Add(Card(size).At({middle, kReveal - 0.01F}), WindowGlass());
    wall.Add(Block({size.x + 0.1F, 0.04F, kReveal + 0.06F})
                 .At({middle.x, opening.from.y - 0.03F, 0.04F}),
             Matte(kZinc));
}

/// Grid lines at the given marks, with more between those that lie far apart.
std::vector<float> LinesThrough(std::vector<float> marks) {
    std::ranges::sort(marks);
    std::vector<float> lines{marks.front()};
    for (const float mark : marks) {
        if (mark > lines.back() + 0.001F) {
            const std::vector<float> steps = Steps(lines.back(), mark, 0.8F);
            lines.insert(lines.end(), steps.begin() + 1, steps.end());
        }
    }
    return lines;
}

/// A plastered wall on a plinth, clad in timber within `cladding`.
void AddWall(Builder wall, float length, const std::vector<Opening>& openings,
             const Opening& cladding = {}) {
    std::vector<float> xs{0, length, cladding.from.x, cladding.to.x};
    std::vector<float> ys{0, kGroundFloor, kEaves, cladding.from.y, cladding.to.y};
    for (const Opening& opening : openings) {
        xs.insert(xs.end(), {opening.from.x, opening.to.x});
        ys.insert(ys.end(), {opening.from.y, opening.to.y});
        AddOpening(wall, opening);
    }
    const auto addFace = [&](bool clad, const Finish& finish) {
        const Shape face = Grid(LinesThrough(xs), LinesThrough(ys), [&](Vector2 point) {
            const auto holds = [&](const Opening& opening) { return opening.Holds(point); };
            return holds(cladding) == clad && std::ranges::none_of(openings, holds);
        });
        if (!face.indices.empty()) {
            wall.Add(face, finish);
        }
    };
    addFace(false, Matte(kPlaster));
    addFace(true, Planks(kCladding));
    wall.Add(Box({0, 0, -0.02F}, {length, kGroundFloor - 0.03F, 0}), Matte(kPlinth));
}

void AddBalcony(Builder balcony) {
    constexpr float kHalf = 2.2F;
    constexpr float kDepth = 1.15F;
    balcony.Add(Box({-kHalf, -0.2F, -kDepth}, {kHalf, 0, 0}, 0.02F), Matte(kPlaster));
    const Path rail{{0.06F - kHalf, 1, 0},
                    {0.06F - kHalf, 1, 0.06F - kDepth},
                    {kHalf - 0.06F, 1, 0.06F - kDepth},
                    {kHalf - 0.06F, 1, 0}};
    for (const float drop : {0.0F, 0.3F, 0.6F}) {
        balcony.Add(Tube(rail, drop > 0 ? 0.018F : 0.035F, 4, 0.04F).At({0, -drop, 0}),
                    Matte(kAnthracite));
    }
    for (const float x : Steps(rail[1].x, rail[2].x, 1.1F)) {
        balcony.Add(Block({0.05F, 1, 0.05F}).At({x, 0, rail[1].z}), Matte(kAnthracite));
    }
}

void AddFacade(Builder facade) {
    const Builder wall = facade.At({-kHalfWidth, 0, -kHalfDepth});
    AddWall(wall, 2 * kHalfWidth,
            {{{0.8, kGroundFloor}, {4.4, 2.4}, 3},
             {{5.5, 1.75}, {7.3, 2.4}, 2},
             {{7.9, kGroundFloor}, {9.05, 2.4}, 0},
             {{1.2, 3}, {4, 5}, 3},
             {{5.5, 3.75}, {7.3, 5}, 2},
             {{7.9, 3.75}, {9.05, 5}, 1}},
            {{0, 3}, {4.8, kEaves}});
    for (const float side : {-1.0F, 1.0F}) {
        const Shape end = Grid({-kWall / 2, kWall / 2}, Steps(0, kEaves, 0.8F));
        facade.Add(end.At({side * kHalfWidth, 0, kSection - kWall / 2}, -side * 90),
                   Matte(kPlaster));
        const float x = side * (kHalfWidth - 0.12F);
        facade.Add(Tube({{x, 5.3F, -4.48F}, {x, 5.15F, -4.45F}, {x, 4.9F, -4.07F}, {x, 0, -4.07F}},
                        0.045F, 6, 0.1F),
                   Matte(kZinc));
    }
    AddBalcony(wall.At({2.6F, kUpperFloor, 0}));
    wall.Add(Box({7.6F, 2.55F, -1}, {9.6F, 2.67F, 0}, 0.015F), Matte(kAnthracite));
    wall.Add(Box({7.6F, 0, -0.9F}, {9.4F, kGroundFloor, 0}, 0.015F), Matte(0xB9BBBD));
    for (const float x : {0.45F, 4.8F, 7.6F}) {
        wall.Add(Block({0.14F, 0.04F, 0.14F}).At({x, 2.2F, -0.07F}), Matte(kAnthracite));
        wall.Group("Lamps").Add(Block({0.11F, 0.24F, 0.11F}).At({x, 1.96F, -0.07F}), Lamp());
    }
    for (const float x : {5.95F, 6.7F}) {
        AddBatteryStack(wall.At({x, kPaved, -0.26F}).Scaled(1.15F).Group("Battery"), 5);
    }
    AddEnergyManager(wall.At({9.45F, 1.55F, 0}).Group("EnergyManager"));
}

void AddOtherWalls(Builder walls) {
    const float length = kHalfDepth - kSection;
    const std::vector<Opening> sideWindows{{{1.2, 1}, {2.8, 2.4}, 2},
                                           {{4.9, 1}, {6.5, 2.4}, 2},
                                           {{1.2, 3.75}, {2.8, 5}, 2},
                                           {{4.9, 3.75}, {6.5, 5}, 2}};
    AddWall(walls.At({-kHalfWidth, 0, kHalfDepth}, 90), length, sideWindows);
    AddWall(walls.At({kHalfWidth, 0, kSection}, -90), length, sideWindows);
    AddWall(walls.At({kHalfWidth, 0, kHalfDepth}, 180), 2 * kHalfWidth,
            {{{1, 1}, {2.8, 2.4}, 2},
             {{4.4, 1}, {5.6, 5}, 1},
             {{7.2, 1}, {9, 2.4}, 2},
             {{1, 3.75}, {2.8, 5}, 2},
             {{7.2, 3.75}, {9, 5}, 2}});
}

/// A builder on the southern roof plane: its origin is on the ridge, and -z runs down the slope.
Builder Slope(Builder builder, float yaw) {
    return builder.At({0, kRidge, 0}, yaw, -kRoofPitch);
}

float SlopeLength() {
    return (kHalfDepth + kOverhang) / OnCircle(kRoofPitch).x;
}

void AddRoof(Builder roof) {
    constexpr float kHalf = kHalfWidth + 0.4F;
    constexpr float kThickness = 0.2F;
    const float length = SlopeLength();
    for (const float yaw : {0.0F, 180.0F}) {
        const Builder slope = Slope(roof, yaw);
        slope.Add(Box({-kHalf, 0.02F, -length}, {kHalf, kThickness - 0.02F, 0.05F}),
                  Matte(kPlaster));
        slope.Add(Floor({-kHalf, -length - 0.05F}, {kHalf, 0.14F}, kThickness, 1.9F),
                  RoofTiles(kTiles));
        for (const float x : {-kHalf, kHalf}) {
            slope.Add(Box({x - 0.05F, -0.02F, -length - 0.05F},
                          {x + 0.05F, kThickness + 0.03F, 0.14F}, 0.015F),
                      Matte(kAnthracite));
        }
        const Builder side = roof.At({}, yaw);
        side.Add(Cylinder(0.085F, 2 * kHalf, 6).Rolled(90).At({kHalf, 5.33F, -4.56F}),
                 Matte(kZinc));

        const Builder gable = side.At({kHalfWidth, 0, 0}, -90);
        Shape face = Grid(Steps(-kHalfDepth, kHalfDepth, 1), {0, 0.5F, 0.8F, 1});
        for (Vertex& vertex : face.vertices) {
            const float rise = (kRidge - kEaves) * (1 - std::abs(vertex.position.x) / kHalfDepth);
            vertex.position.y = kEaves + vertex.position.y * (rise + 0.05F);
        }
        gable.Add(face, Planks(kCladding));
        gable.Add(Cylinder(0.48F, 0.04F, 16).At({0, 6.7F, 0}, 0, -90), Matte(kAnthracite));
        gable.Group("Windows").Add(Disc(0.4F, 16).At({0, 6.7F, -0.05F}), WindowGlass());
    }
    roof.Add(Cylinder(0.11F, 2 * kHalf, 6).Rolled(90).At({kHalf, kRidge + 0.21F, 0}),
             Matte(0x565C65));
    roof.Add(Block({0.8F, 1.9F, 0.6F}, 0.02F).At({2.6F, 7.2F, 1.2F}), Matte(kPlaster));
    roof.Add(Block({0.95F, 0.08F, 0.75F}, 0.015F).At({2.6F, 9.1F, 1.2F}), Matte(kAnthracite));
    roof.Add(Cylinder(0.11F, 0.3F, 8).At({2.6F, 9.15F, 1.2F}), Matte(kZinc));
}

/// The timber that carries the modules once the roof has faded.
void AddRafters(Builder rafters) {
    for (const float yaw : {0.0F, 180.0F}) {
        for (const float x : Steps(-4.85F, 4.85F, 1.25F)) {
            Slope(rafters, yaw)
                .Add(Box({x - 0.05F, 0.03F, 0.25F - SlopeLength()}, {x + 0.05F, 0.17F, 0.05F}),
                     Matte(kOak));
        }
    }
    rafters.Add(Box({-4.95F, kRidge - 0.2F, -0.08F}, {4.95F, kRidge + 0.05F, 0.08F}), Matte(kOak));
    for (const float x : {-4.85F, 0.0F, 4.85F}) {
        rafters.Add(Block({0.14F, kRidge - kEaves, 0.14F}).At({x, kEaves, 0}), Matte(kOak));
    }
}

}

void AddBuilding(Builder world) {
    AddFacade(world.Group("Facade"));
    AddOtherWalls(world.Group("Walls"));
    AddRoof(world.Group("Roof"));
    AddRafters(world.Group("Interior").Group("Rafters"));
    AddModuleField(Slope(world.Group("Modules"), 0).At({0, 0.32F, -2.7F}, 0, 90), 9, 3);
}

}
