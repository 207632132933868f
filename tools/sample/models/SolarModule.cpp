/*
 * Models solar modules at two levels of detail. AddModule picks a framed laminate, whose whole
 * face is one painted picture, or a glass laminate with separate cards for its cells, then adds
 * box and leads to the back. AddModuleField repeats one cheap card with a coarser face. Both kinds
 * of painting go through DrawCell, which works in texels of whatever canvas it gets.
 */
#include "sample/models/SolarModule.h"

#include "sample/kit/Solids.h"
#include "sample/models/Finishes.h"

namespace orvanta::sample {
namespace {

constexpr float kFrameWidth = 0.022F;
constexpr float kFrameDepth = 0.04F;
// Wider than the frame by 0.014, which leaves a strip of backsheet around the cells.
constexpr float kMargin = 0.036F;
constexpr Rgb kBusBar = 0xC9D3DE;

// The distance from cell to cell, gap included. With 6 by 10 cells it is 0.928 / 6 = 0.155 by
// 1.628 / 10 = 0.163, so it need not be square.
Vector2 CellPitch(const ModuleDesign& design) {
    return (kModuleSize - 2 * kMargin) / Vector2{design.cells};
}

void DrawCell(Canvas& canvas, const ModuleDesign& design, Vector2 corner, Vector2 size,
              Dice& dice) {
    // The same length is cut off in both directions. At 0 the eight points fall together in pairs
    // and leave a rectangle.
    const float cut = design.cutCorner * size.x;
    const Vector2 end = corner + size;
    const std::vector<Vector2> outline{{corner.x + cut, corner.y}, {end.x - cut, corner.y},
                                       {end.x, corner.y + cut},    {end.x, end.y - cut},
                                       {end.x - cut, end.y},       {corner.x + cut, end.y},
                                       {corner.x, end.y - cut},    {corner.x, corner.y + cut}};
    canvas.Polygon(outline, design.cellColor);
    // A faint tint of random strength makes neighbouring cells differ slightly.
    canvas.Polygon(outline, {0x6FA0E0, dice.Roll(0.02F, 0.07F)});
    for (int flake = 0; design.flakes > 0 && flake < 30; ++flake) {
        // Shares of the cell. A middle between 0.15 and 0.85 with a reach of 0.15 keeps each
        // triangle within 0 to 1.
        const Vector2 middle{dice.Roll(0.15F, 0.85F), dice.Roll(0.15F, 0.85F)};
        std::vector<Vector2> points;
        for (int point = 0; point < 3; ++point) {
            points.push_back(corner + (middle + OnCircle(dice.Roll(0, 360)) * 0.15F) * size);
        }
        canvas.Polygon(points, {flake % 2 == 0 ? 0x7FB2FFU : 0x06143CU, design.flakes});
    }
    for (int bar = 0; bar < design.busBars; ++bar) {
        // Centres each bar in its own share of the width: 3 bars lie at 1/6, 1/2 and 5/6.
        const float x = corner.x + size.x * (bar + 0.5F) / design.busBars;
        canvas.Line({{x, corner.y}, {x, end.y}}, size.x * 0.014F, {kBusBar, 0.55F});
    }
}

Finish CellFinish(const std::string& name, glm::ivec2 pixels, const Canvas::Drawing& drawing) {
    return MakeFinish(
        {.name = name,
         .roughness = 0.45F,
         .texture = std::make_shared<Picture>(Canvas::Paint(pixels.x, pixels.y, drawing))});
}

/// The whole face. The frame is painted too, which keeps it steady when seen from afar.
Finish Face(const ModuleDesign& design, int texelsPerMetre) {
    // Frame and backsheet are read without a check, so the design must have both. At 600 texels
    // per metre the picture is 600 by 1020.
    const auto scale = static_cast<float>(texelsPerMetre);
    return CellFinish(design.name + "Cells", glm::round(kModuleSize * scale), [&](Canvas& canvas) {
        Dice dice(1);
        canvas.Fill(*design.frame);
        canvas.Rectangle(Vector2{kFrameWidth * scale}, (kModuleSize - 2 * kFrameWidth) * scale,
                         *design.backsheet);
        const Vector2 pitch = CellPitch(design) * scale;
        // Taken from the width for both directions, so horizontal and vertical gaps are equal.
        // Half of it offsets the cell, which centres it in its pitch.
        const float gap = design.cellGap * pitch.x;
        for (int index = 0; index < design.cells.x * design.cells.y; ++index) {
            const Vector2 cell{index % design.cells.x, index / design.cells.x};
            DrawCell(canvas, design, kMargin * scale + cell * pitch + gap / 2, pitch - gap, dice);
        }
        // The sheen of the glass, which a plain sky is too even to give.
        canvas.Gradient({0, 0}, canvas.Size(), {0xA8CCF5, 0.13F}, {0xA8CCF5, 0});
    });
}

void AddFramedLaminate(Builder builder, const ModuleDesign& design) {
    const Vector2 half = kModuleSize / 2.0F;
    builder.Add(Card(kModuleSize - 0.004F), Face(design, 600));
    builder.Add(Card(kModuleSize - 0.004F).At({0, 0, 0.006F}, 180), Matte(*design.backsheet));
    for (const float side : {-1.0F, 1.0F}) {
        const Vector2 inner = half - kFrameWidth;
        builder.Add(
            Box({side * inner.x, -half.y, -0.005F}, {side * half.x, half.y, kFrameDepth}, 0.003F),
            Metal(*design.frame));
        // The upper and lower bars run only between the side bars, so they don't overlap at the
        // corners.
        builder.Add(
            Box({-inner.x, side * inner.y, -0.005F}, {inner.x, side * half.y, kFrameDepth}, 0.003F),
            Metal(*design.frame));
    }
}

void AddGlassLaminate(Builder builder, const ModuleDesign& design) {
    const Vector2 half = kModuleSize / 2.0F;
    const Vector2 pitch = CellPitch(design);
    // The smaller pitch sets the side, which keeps the cells square.
    const float side = std::min(pitch.x, pitch.y) * (1 - design.cellGap);
    // Painted once and used by all cards, so the cells of this kind look alike.
    const Finish cell = CellFinish(design.name + "Cell", {128, 128}, [&](Canvas& canvas) {
        Dice dice(1);
        DrawCell(canvas, design, {0, 0}, canvas.Size(), dice);
    });
    for (int column = 0; column < design.cells.x; ++column) {
        const float x = kMargin - half.x + (column + 0.5F) * pitch.x;
        for (int row = 0; row < design.cells.y; ++row) {
            const float y = kMargin - half.y + (row + 0.5F) * pitch.y;
            // The glass fills z from 0 to 0.01; the cards lie 0.001 outside it, one for each face.
            builder.Add(Card(Vector2{side}).At({x, y, -0.001F}), cell);
            builder.Add(Card(Vector2{side}).At({x, y, 0.011F}, 180), cell);
        }
        // Offsets of a third match the bars that DrawCell paints for 3 bus bars. The ribbons run
        // inside the glass and bridge the gaps between cells.
        for (const float ribbon : {x - side / 3, x, x + side / 3}) {
            builder.Add(Box({ribbon - 0.0015F, kMargin - half.y, 0.004F},
                            {ribbon + 0.0015F, half.y - kMargin, 0.006F}),
                        Metal(kAluminium));
        }
    }
    builder.Add(
        Box({-half, 0}, {half, 0.01F}),
        MakeFinish(
            {.name = "Glass", .color = Linear(0xA9D6DC), .roughness = 0.1F, .opacity = 0.4F}));
    constexpr Rgb kGlassEdge = 0x6DB5AE;
    for (const float sign : {-1.0F, 1.0F}) {
        const Vector2 edge = half * sign;
        builder.Add(Box({edge.x, -half.y, 0}, {edge.x + sign * 0.005F, half.y, 0.01F}),
                    Gloss(kGlassEdge));
        builder.Add(Box({-half.x, edge.y, 0}, {half.x, edge.y + sign * 0.005F, 0.01F}),
                    Gloss(kGlassEdge));
        // Blocks stand on their position, so a height of 0.1 makes these two symmetrical: -0.55 to
        // -0.45 and 0.45 to 0.55.
        for (const float y : {-0.55F, 0.45F}) {
            builder.Add(Block({0.05F, 0.1F, 0.034F}, 0.004F).At({edge.x, y, 0.005F}),
                        Metal(kAluminium));
        }
    }
}

}

void AddModule(Builder builder, const ModuleDesign& design) {
    // A design that lacks either colour becomes a glass laminate, since Face needs both.
    if (design.frame && design.backsheet) {
        AddFramedLaminate(builder, design);
    } else {
        AddGlassLaminate(builder, design);
    }
    builder.Add(Box({-0.07F, 0.66F, 0.012F}, {0.07F, 0.76F, 0.038F}, 0.006F), Matte(kRubber));
    for (const float side : {-1.0F, 1.0F}) {
        const Vector3 plug{side * 0.23F, 0.3F, 0.024F};
        // Starts at 0.06, inside the box that ends at 0.07, so no gap shows.
        const Path lead{{side * 0.06F, 0.7F, plug.z}, {plug.x, 0.7F, plug.z}, plug};
        builder.Add(Tube(lead, 0.005F, 6, 0.1F), Matte(kRubber));
        builder.Add(Cylinder(0.011F, 0.06F, 8).At(plug - kUp * 0.05F), Matte(kRubber));
    }
}

void AddModuleField(Builder builder, int columns, int rows) {
    // Shared by all fields and painted once. The frame colour comes from the design's default.
    static const Finish face = Face({.backsheet = 0x7F9CC4, .cellGap = 0.05F, .busBars = 2}, 240);
    const Vector2 pitch = kModuleSize + kModuleGap;
    const Vector2 half = Vector2{columns, rows} * pitch / 2.0F;
    // One slab backs the whole field. Half a gap is taken off each side, so it ends level with the
    // outer modules.
    builder.Add(Box({-half + kModuleGap / 2, 0.01F}, {half - kModuleGap / 2, 0.06F}),
                Matte(0x8E959D));
    // Without columns the product is 0 and the loop is skipped, so the divisions by `columns`
    // never see 0.
    for (int index = 0; index < columns * rows; ++index) {
        const Vector2 place{index % columns + 0.5F, index / columns + 0.5F};
        builder.Add(Card(kModuleSize).At({place * pitch - half, 0}), face);
    }
}

}
