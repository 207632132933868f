/*
 * Builds everything around the house: lawn, paving and street, the open pit with its removable
 * cover, the garden, the distant landscape and the objects standing outdoors. AddGrounds gives
 * each part its own group or pivot and passes one Dice by reference through cover, garden and
 * landscape, so the order of these calls decides which plant gets which random values. Ground
 * areas are Vector2 values whose y is the world's z. The lawn leaves a hole over house and pit,
 * and the cover fills the pit's share of it with grass from the same grid.
 */
#include "sample/house/House.h"
#include "sample/house/Plan.h"
#include "sample/kit/Solids.h"
#include "sample/models/Architecture.h"
#include "sample/models/Carport.h"
#include "sample/models/Finishes.h"
#include "sample/models/Furniture.h"
#include "sample/models/Plants.h"
#include "sample/models/Vehicles.h"

namespace orvanta::sample {
namespace {

using namespace plan;

constexpr Rgb kMeadow = 0xA9C57C;

constexpr float kHorizon = 260;
// West is negative x and south is negative z; the front of the house faces south, towards the
// street.
constexpr float kPlotWest = -15;
constexpr float kPlotEast = 15;
constexpr float kPlotNorth = 9;
constexpr float kPlotSouth = -13;
constexpr float kStreetSouth = -19.2F;
constexpr float kDriveWest = 6;
constexpr float kDriveEast = 12;
constexpr Vector2 kBayFrom{-14, kPlotSouth};
constexpr Vector2 kBayTo{-8, -5};

/// Metre steps across the plot, and ever longer ones from there to the horizon.
std::vector<float> GroundLines(float from, float to) {
    std::vector<float> lines = Steps(from, to, 1);
    // The distances must grow, because each one is put outside the last and the lines have to stay
    // ascending. From -15 the list gains -17, -20, -25, -40, -85 and -275.
    for (const float beyond : {2.0F, 5.0F, 10.0F, 25.0F, 70.0F, kHorizon}) {
        lines.insert(lines.begin(), from - beyond);
        lines.push_back(to + beyond);
    }
    return lines;
}

/// The grass wherever `keep` wants it, with mown stripes near the house and meadow beyond.
Shape Grass(const std::function<bool(Vector2)>& keep) {
    // The grid is made upright and then laid flat, so `keep` sees x and z as a pair. Colouring
    // comes after the turn because it reads the z of the finished positions.
    Shape grass = Grid(GroundLines(kPlotWest, kPlotEast), GroundLines(kPlotSouth, kPlotNorth), keep)
                      .At({}, 0, 90);
    for (Vertex& vertex : grass.vertices) {
        const Vector3 point = vertex.position;
        // Pure lawn up to 13 m from the origin, pure meadow from 26 m on, and an even mix at 19.5
        // m.
        const float wild = glm::smoothstep(13.0F, 26.0F, glm::length(point));
        const float patches =
            std::sin(point.x * 0.7F + std::sin(point.z * 0.5F) * 2) * std::sin(point.z * 0.6F);
        // The patches lie between -1 and 1, so they change the lawn's brightness by 6 percent at
        // most. The colour sits in the vertices, which is why both callers pair this shape with a
        // white finish.
        vertex.color = glm::mix(Linear(kLawn) * (1 + 0.06F * patches), Linear(kMeadow), wild);
    }
    return grass;
}

// A point inside survives clamping unchanged. Points on the border count as inside, and `from`
// must not exceed `to` on either axis.
bool Between(Vector2 point, Vector2 from, Vector2 to) {
    return glm::clamp(point, from, to) == point;
}

bool OverPit(Vector2 point) {
    return Between(point, {-kHalfWidth, kPitEnd}, {kHalfWidth, -kHalfDepth});
}

void AddGround(Builder ground) {
    // Leaves out house and pit, the driveway and the van's bay. The pit's part is supplied by
    // AddGroundCover, so that it can fade.
    ground.Add(Grass([](Vector2 point) {
                   return !Between(point, {-kHalfWidth, kPitEnd}, {kHalfWidth, kHalfDepth}) &&
                          !Between(point, {kDriveWest, kPlotSouth}, {kDriveEast, 2}) &&
                          !Between(point, kBayFrom, kBayTo);
               }),
               Matte(kWhite));
    // Reaches 0.1 beyond the hole in the grass on both sides, so the lawn's edge is covered.
    ground.Add(Floor({kDriveWest - 0.1F, kPlotSouth}, {kDriveEast + 0.1F, 2.1F}, kPaved, 0.62F),
               Paving(kStone));
    ground.Add(Floor(kBayFrom - 0.1F, kBayTo + 0.1F, kPaved, 0.7F), Paving(kStone));
    ground.Add(Floor({kHalfWidth, -6}, {kDriveWest - 0.1F, -4}, kPaved, 1), Paving(kStone));
    ground.Add(Floor({kDriveEast + 0.1F, -5.6F}, {14, -3.2F}, kPaved, 0.5F), Paving(kStone));

    // Dense near the house and sparse far off, in ascending order for the grid.
    const std::vector<float> along{-kHorizon, -80, -30, -12, 0, 12, 30, 80, kHorizon};
    const auto addStrip = [&](float south, float north, float y, const Finish& finish) {
        ground.Add(Grid(along, {south, north}).At({0, y, 0}, 0, 90), finish);
    };
    // These strips share their edges and run south from the plot. The grass is not cut out beneath
    // them, so their small heights keep them visible; the street lies a centimetre below its
    // kerbs.
    addStrip(-14.6F, kPlotSouth, 0.05F, Paving(0xD0CBC2));
    addStrip(-14.8F, -14.6F, 0.05F, Matte(0xE6E4DF));
    addStrip(kStreetSouth, -14.8F, 0.04F, Matte(0xA2A5A9));
    addStrip(kStreetSouth - 0.2F, kStreetSouth, 0.05F, Matte(0xE6E4DF));
    // Lane marks at z = -17, halfway between the street's edges at -14.8 and -19.2, and 3 cm above
    // its surface.
    for (const float x : Steps(-60, 60, 5)) {
        ground.Add(Card({2.2F, 0.14F}).At({x, 0.07F, -17}, 0, 90), Matte(0xF0F0EC));
    }
}

/// The excavation in front of the basement: layers of soil, and a bank up to the lawn.
void AddPit(Builder pit) {
    constexpr float kBottom = kBasementFloor - kSlab;
    constexpr float kBankFoot = -6;
    // Height ranges from top to bottom. Each layer starts where the one above ends, so a changed
    // border has to be changed in both.
    const std::pair<Vector2, Rgb> layers[] = {{{-0.12F, 0}, 0x6F9E4E},
                                              {{-0.7F, -0.12F}, 0x7D6249},
                                              {{-1.8F, -0.7F}, 0xA88B68},
                                              {{kBottom, -1.8F}, 0xC2AC8A}};
    for (const auto& [heights, color] : layers) {
        pit.Add(Grid(Steps(kPitEnd, kSection, 1.4F), {heights.x, heights.y})
                    .At({-kHalfWidth, 0, 0}, -90),
                Matte(color));
        // Turned the other way from the first wall, this one needs its range negated and swapped
        // to cover the same stretch from kPitEnd to kSection.
        pit.Add(Grid(Steps(-kSection, -kPitEnd, 1.4F), {heights.x, heights.y})
                    .At({kHalfWidth, 0, 0}, 90),
                Matte(color));
    }
    pit.Add(Floor({-kHalfWidth, kBankFoot}, {kHalfWidth, kSection}, kBottom, 1.2F),
            Matte(0xCDBFA6));
    // Horizontal run and rise of the bank. The floor is as long as the hypotenuse and tilted by
    // the matching angle, so its upper edge meets the lawn's level at kPitEnd. A run of 4 and a
    // rise of 3, for instance, would give a length of 5 and an angle of 36.9 degrees.
    const Vector2 bank{kBankFoot - kPitEnd, -kBottom};
    pit.At({0, kBottom, kBankFoot}, 0, glm::degrees(std::atan2(bank.y, bank.x)))
        .Add(Floor({-kHalfWidth, -glm::length(bank)}, {kHalfWidth, 0}, 0, 1.4F), Matte(kLawn));
}

void AddTerrace(Builder terrace) {
    terrace.Add(Box({-2.5F, -0.12F, -1.7F}, {2.5F, -0.01F, 1.7F}), Matte(0x9C7650));
    // The planks lie a centimetre above the solid base, which keeps the two surfaces from
    // flickering.
    terrace.Add(Floor({-2.5F, -1.7F}, {2.5F, 1.7F}, 0, 0.45F), Planks(0xCFA878));
    const Builder seats = terrace.At({-0.6F, 0, -0.45F});
    AddTable(seats, {1.5F, 0.74F, 0.9F}, kCasingWhite);
    // Turning about the table's centre before stepping out by 0.62 puts two chairs on each long
    // side, with the second pair facing the other way.
    for (const float yaw : {0.0F, 180.0F}) {
        for (const float x : {-0.38F, 0.38F}) {
            AddChair(seats.At({}, yaw).At({x, 0, 0.62F}), kAnthracite);
        }
    }
    AddPottedPlant(terrace.At({2.05F, 0, -1.25F}), 1.3F);
    AddPottedPlant(terrace.At({-2.15F, 0, 1.25F}), 1.5F);
}

Finish Badge(const std::string& name, Symbol symbol, Rgb background, Rgb color) {
    // The lambda copies symbol and colours, so drawing does not depend on the arguments still
    // being alive.
    return Print(name, {128, 128}, 0, [=](Canvas& canvas) {
        canvas.Fill(background);
        DrawSymbol(canvas, symbol, {64, 64}, 44, color);
    });
}

void AddProtectionSign(Builder sign) {
    for (const float x : {-0.5F, 0.5F}) {
        sign.Add(Block({0.09F, 1.75F, 0.09F}, 0.01F).At({x, 0, 0}), Matte(kOak));
    }
    sign.Add(Block({0.92F, 0.92F, 0.05F}).At({0, 0.75F, 0}), Matte(kWhite));
    const Finish badge = Badge("ProtectionBadge", Symbol::Shield, kAccentBlue, kWhite);
    for (const float yaw : {0.0F, 180.0F}) {
        // Board half thickness is 0.025, so each badge floats a centimetre in front of its face.
        // Its height of 1.21 is the board's middle, 0.75 + 0.46.
        sign.At({}, yaw).Add(Card({0.82F, 0.82F}).At({0, 1.21F, -0.035F}), badge);
    }
}

/// Everything that lies over the pit and fades with it.
void AddGroundCover(Builder cover, Dice& dice) {
    cover.Add(Grass(OverPit), Matte(kWhite));
    AddTerrace(cover.At({-2.4F, 0.13F, -5.7F}));
    cover.Add(Floor({0.1F, -6}, {kHalfWidth, -kHalfDepth}, kPaved, 0.5F), Paving(kStone));
    for (const float z : Steps(-11.5F, -6.6F, 0.85F)) {
        cover.Add(Block({1.2F, 0.04F, 0.6F}).At({3.5F, 0, z}), Matte(kStone));
    }
    const Rgb blossoms[] = {0x69A653, 0xA79AD0, 0x7DB255, 0xE3C95C, 0x69A653, 0xE0A0AC};
    cover.Add(Box({-4.8F, 0, -8.5F}, {0, 0.04F, -7.6F}), Matte(0x7D6249));
    // Six shrubs, 0.78 apart, run from -4.35 to -0.45, leaving 0.45 free at both ends of the bed.
    float x = -4.35F;
    for (const Rgb color : blossoms) {
        AddShrub(cover.At({x, 0, -8.05F}), dice.Roll(0.3F, 0.42F), color, dice);
        x += 0.78F;
    }
    for (const float z : {-7.0F, -10.4F}) {
        cover.Add(Block({0.12F, 0.55F, 0.12F}).At({2.5F, 0, z}), Matte(kAnthracite));
        cover.Group("Lamps").Add(Block({0.13F, 0.16F, 0.13F}).At({2.5F, 0.55F, z}), Lamp());
    }
    AddProtectionSign(cover.Pivot("ProtectionSign", {-3.4F, 0, -10.9F}).Scaled(0.85F));
    // The two hedges leave a gap from 2.5 to 4.5 for the stepping stones at x = 3.5.
    AddHedge(cover, {-7.7F, -12.4F}, {2.5F, -12.4F}, 0.7F, dice);
    AddHedge(cover, {4.5F, -12.4F}, {5.7F, -12.4F}, 0.7F, dice);
}

void AddHeatPump(Builder pump) {
    pump.Add(Block({1.7F, 0.1F, 0.9F}, 0.015F), Matte(0xB9BBBD));
    pump.Add(Block({1.4F, 1.05F, 0.55F}, 0.04F).At({0, 0.16F, 0}), Matte(kCasingWhite));
    pump.Add(Block({1.2F, 0.08F, 0.45F}).At({0, 0.1F, 0}), Matte(kRubber));
    // The casing's front is at -0.275. Grille and light sit at -0.28 and -0.29 so that neither
    // coincides with the surface behind it.
    pump.Add(Card({0.3F, 0.93F}).At({0.49F, 0.685F, -0.28F}), Matte(kAnthracite));
    pump.Group("Light").Add(Card({0.2F, 0.07F}).At({0.49F, 1, -0.29F}), Indicator());
    const Vector3 hub{-0.19F, 0.685F, -0.28F};
    pump.Add(Disc(0.42F, 20).At(hub), Matte(kRubber));
    pump.Add(Lathe({{0.45F, 0}, {0.44F, 0.06F}, {0.41F, 0.06F}, {0.41F, 0}}, 20).At(hub, 0, -90),
             Matte(kSlate));
    // The pivot lies on the hub and the blades are arranged round its own origin, so turning the
    // node spins the fan in place.
    const Builder fan = pump.Pivot("Fan", hub - kNorth * 0.02F);
    fan.Add(Disc(0.08F, 8).At({0, 0, -0.01F}), Matte(kCasingWhite));
    for (int blade = 0; blade < 4; ++blade) {
        // The order counts: flatten the disc into a blade, tilt it, move it out by 0.21, and only
        // then turn it about the hub. Blade tips reach about 0.38, inside the backing disc of
        // 0.42.
        fan.Add(
            Disc(1, 8).Scaled({0.17F, 0.09F, 1}).Rolled(20).At({0.21F, 0, 0}).Rolled(blade * 90.0F),
            Matte(kAluminium));
    }
    for (const float y : {0.35F, 0.5F}) {
        pump.Add(Tube({{0.7F, y, 0.1F}, {1.6F, y, 0.1F}}, 0.04F, 5), Matte(kSlate));
    }
}

void AddGridCabinet(Builder cabinet) {
    cabinet.Add(Block({0.9F, 0.2F, 0.4F}), Matte(0x9A9EA3));
    AddCupboard(cabinet.At({0, 0.2F, 0.22F}), {1, 1, 0.44F}, 2, 0xCDD2CF);
    cabinet.Add(Block({1.08F, 0.07F, 0.52F}, 0.02F).At({0, 1.2F, 0}), Matte(0xB4BAB7));
    cabinet.Add(Card({0.3F, 0.3F}).At({0.25F, 0.75F, -0.235F}),
                Badge("GridBadge", Symbol::Bolt, kSunYellow, kNearBlack));
}

void AddRecyclingBins(Builder bins) {
    // Made once and shared by both bins.
    const Finish badge = Badge("RecyclingBadge", Symbol::Recycle, kOwnUseGreen, kWhite);
    for (const auto& [x, lid] : {std::pair{-0.4F, kOwnUseGreen}, {0.4F, kAccentBlue}}) {
        const Builder bin = bins.At({x, 0, 0});
        bin.Add(Block({0.62F, 1, 0.66F}, 0.05F), Matte(kSlate));
        bin.Add(Block({0.7F, 0.1F, 0.74F}, 0.035F).At({0, 0.98F, 0}), Matte(lid));
        bin.Add(Card({0.4F, 0.4F}).At({0, 0.6F, -0.34F}), badge);
    }
}

void AddGarden(Builder garden, Dice& dice) {
    // Here the third number is a hedge height, not a coordinate.
    const Path boundary{{kPlotWest, -12.8F, 1.1F},
                        {kPlotWest, kPlotNorth, 1.4F},
                        {kPlotEast, kPlotNorth, 1.1F},
                        {kPlotEast, -12.4F, 0.7F},
                        {12.4F, -12.4F, 0}};
    // Five points give four hedges, each with the height of its starting point; the last point's 0
    // is therefore never used as a height.
    for (std::size_t index = 1; index < boundary.size(); ++index) {
        AddHedge(garden, boundary[index - 1], boundary[index], boundary[index - 1].z, dice);
    }
    // Places as x, z and height.
    for (const Vector3& tree :
         {Vector3{-9.2, 2.2, 7}, {-4.5, 7.2, 6}, {12.6, 6, 7.5}, {-13, -1.5, 4.6}}) {
        AddTree(garden.At({tree.x, 0, tree.y}), tree.z, 4, dice);
    }
    AddConifer(garden.At({7.6F, 0, 6.8F}), 7, dice);
    for (const Vector3& shrub : {Vector3{-11, -3.6, 0.7},
                                 {-6.9, -11.2, 0.5},
                                 {-6, 0.4, 0.7},
                                 {-6.1, 1.7, 0.5},
                                 {13.7, -10.9, 0.7},
                                 {13.8, -1.4, 0.8},
                                 {13.5, 0.1, 0.55},
                                 {2, 6.5, 0.8}}) {
        // Shrubs above 0.6 get the darker green, smaller ones the lighter.
        AddShrub(garden.At({shrub.x, 0, shrub.y}), shrub.z, shrub.z > 0.6F ? 0x69A653 : 0x93BD58,
                 dice);
    }
}

/// Groves and low hills all round, beyond the reach of the orbiting camera.
void AddLandscape(Builder landscape, Dice& dice) {
    constexpr int kGroves = 15;
    for (int grove = 0; grove < kGroves; ++grove) {
        // Groves are 24 degrees apart and shift by up to 6 either way, so neighbouring directions
        // keep at least 12 degrees between them.
        const Vector2 direction = OnCircle(360.0F * grove / kGroves + dice.Roll(-6, 6));
        const Vector2 middle = direction * dice.Roll(direction.y > 0.1F ? 42 : 52, 62);
        // A node for every two groves, so that those out of view are not drawn.
        const Builder sector = landscape.Group("Groves" + std::to_string(grove / 2));
        for (int index = 0; index < 3; ++index) {
            // Plants stand 2.8 from the middle, 120 degrees apart with up to 60 of scatter, so at
            // least 60 degrees remain between them.
            const Vector2 place = middle + OnCircle(index * 120 + dice.Roll(0, 60)) * 2.8F;
            const Builder spot = sector.At({place.x, 0, place.y});
            const float height = dice.Roll(4.2F, 6.4F);
            // Keeps the street and 2 m on either side clear, which is z from -21.2 to -11. The
            // place and height have already been rolled by then.
            if (place.y < kPlotSouth + 2 && place.y > kStreetSouth - 2) {
                continue;
            }
            // Exactly one of the three indices fits in each grove, so an unskipped grove has one
            // conifer and two trees.
            if ((grove + index) % 3 == 0) {
                AddConifer(spot, height + 1.5F, dice);
            } else {
                AddTree(spot, height, 1, dice);
            }
        }
    }
    // A profile of radius 1 and height 1, scaled separately for each hill. Its foot lies slightly
    // below zero, so the edge sinks into the ground.
    const Shape hill = Lathe({{1, -0.02F}, {0.7F, 0.4F}, {0.35F, 0.85F}, {0, 1}}, 12);
    for (const float angle : {22.0F, 52.0F, 85.0F, 118.0F, 152.0F, 230.0F, 270.0F, 312.0F}) {
        const Vector2 place = OnCircle(angle) * dice.Roll(95, 115);
        // Braces evaluate from left to right, so width is rolled before height; ordinary function
        // arguments would not promise that.
        const Vector3 size{dice.Roll(36, 46), dice.Roll(5, 9), 34};
        landscape.Add(hill.Scaled(size).At({place.x, 0, place.y}), Matte(0x9DBF7A));
    }
}

}

void AddGrounds(Builder world) {
    // One extra roll anywhere changes every plant, grove and hill drawn after it. The pit, the
    // vehicles and the devices take no dice.
    Dice dice(7);
    AddGround(world.Group("Ground"));
    AddGroundCover(world.Group("GroundCover"), dice);
    AddPit(world.Group("Interior").Group("Pit"));
    AddGarden(world.Group("Garden"), dice);
    AddLandscape(world.Group("Landscape"), dice);
    AddCarport(world.Pivot("Carport", kCarport));
    // The pivot itself stays unturned; the 38 degrees apply to the van inside it.
    AddVan(world.Pivot("Van", {-11, kPaved, -8.6F}).At({}, 38));
    AddHeatPump(world.Pivot("HeatPump", kHeatPump));
    AddGridCabinet(world.Pivot("GridCabinet", kGridCabinet));
    AddRecyclingBins(world.Pivot("RecyclingBins", {13.1F, kPaved, -4.4F}));
}

}
