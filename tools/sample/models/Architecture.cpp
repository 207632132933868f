/*
 * Builds the walls and the pitched roof of a house from grids, boxes and cards. AddWall leaves
 * holes in its face where AddOpening sets frames with glass or a door, and splits the rest into
 * plaster and timber. PitchedRoof derives its ridge height and slope length from its three sizes,
 * and AddTo places tiles, gutters and gables by them. In a wall's coordinates z grows into the
 * house, so a positive z is set back from the face.
 */
#include "sample/models/Architecture.h"

#include <algorithm>

#include "sample/kit/Solids.h"
#include "sample/models/Finishes.h"

namespace orvanta::sample {
namespace {

constexpr Rgb kPlinth = 0x8C9096;
constexpr Rgb kCladding = 0xD2A06A;
constexpr float kPlinthHeight = 0.15F;
constexpr float kReveal = 0.16F;
constexpr float kOverhang = 0.45F;

void AddDoor(Builder wall, const Opening& door) {
    const Vector2 middle = (door.from + door.to) / 2.0F;
    wall.Add(Card(door.to - door.from).At({middle, kReveal}), Matte(0x1F6FA5));
    // The pane stands 1 cm in front of the door leaf, as two surfaces in one plane would flicker.
    wall.Group("Windows").Add(Card({0.18F, 1.6F}).At({middle.x + 0.2F, middle.y, kReveal - 0.01F}),
                              WindowGlass());
    wall.Add(Block({0.04F, 0.9F, 0.05F}).At({door.from.x + 0.2F, 0.8F, kReveal - 0.05F}),
             Matte(kAluminium));
}

void AddOpening(Builder wall, const Opening& opening) {
    constexpr float kBar = 0.07F;
    const Vector2 size = opening.to - opening.from;
    const Vector2 middle = (opening.from + opening.to) / 2.0F;
    // Side -1 is the left and bottom edge, side 1 the right and top one. Only the horizontal frame
    // bars are made here.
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
    // Upright bars number one more than the panes. An opening 2 m wide with two panes gets them at
    // 0.035, 1 and 1.965 m from its left edge. A door counts as one pane, which also avoids a
    // division by zero.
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
        // Marks within 1 mm of the last line are dropped, since duplicates would make cells
        // without width.
        if (mark > lines.back() + 0.001F) {
            const std::vector<float> steps = Steps(lines.back(), mark, 0.8F);
            lines.insert(lines.end(), steps.begin() + 1, steps.end());
        }
    }
    return lines;
}

}

void AddWall(Builder wall, Vector2 size, const std::vector<Opening>& openings,
             const Opening& cladding) {
    // The edges of the openings and of the cladding all become grid lines, so no cell lies across
    // one and a single point can decide for the whole cell.
    std::vector<float> xs{0, size.x, cladding.from.x, cladding.to.x};
    std::vector<float> ys{0, kPlinthHeight, size.y, cladding.from.y, cladding.to.y};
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
        // The default cladding has no area, so the timber pass then gives no cells and adds
        // nothing.
        if (!face.indices.empty()) {
            wall.Add(face, finish);
        }
    };
    addFace(false, Matte(kPlaster));
    addFace(true, Planks(kCladding));
    wall.Add(Box({0, 0, -0.02F}, {size.x, kPlinthHeight - 0.03F, 0}), Matte(kPlinth));
}

float PitchedRoof::Ridge() const {
    // With eaves at 3 m and a half depth of 4 m, the ridge lies at 3 + 4 * tan(35°) = 5.8 m.
    return eaves + halfDepth * std::tan(glm::radians(kPitch));
}

float PitchedRoof::SlopeLength() const {
    // Measured along the slope with the overhang: the same roof gives (4 + 0.45) / cos(35°) = 5.43
    // m.
    return (halfDepth + kOverhang) / OnCircle(kPitch).x;
}

Builder PitchedRoof::Slope(Builder builder, float yaw) const {
    return builder.At({0, Ridge(), 0}, yaw, -kPitch);
}

void PitchedRoof::AddTo(Builder roof) const {
    const float half = halfWidth + kOverhang;
    const float length = SlopeLength();
    const auto alongRidge = [&](float radius) {
        return Cylinder(radius, 2 * half, 6).Rolled(90).At({half, 0, 0});
    };
    // Each pass makes one slope and one gable, which the further turn of -90 degrees sets at an
    // end of the ridge.
    for (const float yaw : {0.0F, 180.0F}) {
        const Builder slope = Slope(roof, yaw);
        slope.Add(Box({-half, 0.02F, -length}, {half, kThickness - 0.02F, 0.05F}), Matte(kPlaster));
        slope.Add(Floor({-half, -length - 0.05F}, {half, 0.14F}, kThickness, 1.9F),
                  RoofTiles(kTiles));
        slope.Add(alongRidge(0.085F).At({0, 0.1F, -length - 0.07F}), Matte(kZinc));
        for (const float x : {-half, half}) {
            slope.Add(Box({x - 0.05F, -0.02F, -length - 0.05F},
                          {x + 0.05F, kThickness + 0.03F, 0.14F}, 0.015F),
                      Matte(kAnthracite));
        }

        const Builder gable = roof.At({}, yaw).At({halfWidth, eaves, 0}, -90);
        const float rise = Ridge() - eaves;
        Shape face = Grid(Steps(-halfDepth, halfDepth, halfDepth / 4), {0, 0.5F, 0.8F, 1});
        // Bends the grid, whose rows are fractions of the height, into a triangle. With a rise of
        // 2.8 m the factor is 2.85 in the middle, 1.45 halfway out and 0.05 at the ends, where the
        // 5 cm keep the cells from collapsing.
        for (Vertex& vertex : face.vertices) {
            vertex.position.y *= rise * (1 - std::abs(vertex.position.x) / halfDepth) + 0.05F;
        }
        gable.Add(face, Planks(kCladding));
        gable.Add(Cylinder(0.48F, 0.04F, 16).At({0, rise * 0.4F, 0}, 0, -90), Matte(kAnthracite));
        gable.Group("Windows").Add(Disc(0.4F, 16).At({0, rise * 0.4F, -0.05F}), WindowGlass());
    }
    roof.Add(alongRidge(0.11F).At({0, Ridge() + kThickness, 0}), Matte(0x565C65));
}

}
