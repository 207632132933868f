/*
 * Builds the surface materials that the models share. Most functions keep their finish in a local
 * static, so a texture is painted on the first call and reused afterwards. Those that take just a
 * colour tint such a base, while the ones with a second state pass through Switchable, which
 * attaches a glowing material to the first. Print keeps nothing and paints a new finish on each
 * call.
 */
#include "sample/models/Finishes.h"

namespace orvanta::sample {
namespace {

constexpr int kTileTexels = 256;

std::shared_ptr<const Picture> Texture(glm::ivec2 pixels, const Canvas::Drawing& drawing) {
    return std::make_shared<const Picture>(Canvas::Paint(pixels.x, pixels.y, drawing));
}

struct Bond {
    int columns;
    int rows;
    /// How far every second row is shifted, in pieces.
    float shift;
    // In texels. Each piece gives up half of it on every side, so two neighbours leave one full
    // joint between them.
    float joint;
    Rgb jointColor;
    /// The shadow that each row casts on the one below.
    float overlap;
};

/// A repeating grey pattern of slightly differing pieces, to be tinted.
Finish Bonded(const std::string& name, float tile, float roughness, const Bond& bond) {
    const auto texture = Texture({kTileTexels, kTileTexels}, [&](Canvas& canvas) {
        Dice dice(bond.rows);
        const Vector2 piece = canvas.Size() / Vector2{bond.columns, bond.rows};
        canvas.Fill(bond.jointColor);
        for (int index = 0; index < bond.rows * bond.columns; ++index) {
            const int row = index / bond.columns;
            // Odd rows move right by `shift` pieces. A plank is 256 by 16 texels, so row 1 starts
            // at x = 0.43 * 256 = 110. The row count has to be even, or two rows with equal shift
            // would meet where the tile repeats.
            const Vector2 corner =
                Vector2{index % bond.columns + row % 2 * bond.shift, row} * piece;
            // The cast comes before the multiplication, so one whole number fills all three
            // channels: 232 gives 0xE8E8E8.
            const Rgb grey = 0x010101 * static_cast<Rgb>(dice.Roll(232, 255));
            // The second copy lies one canvas width to the left and brings back what a shifted row
            // pushes over the right edge. The plank at 110 thus also covers the texels from -146
            // to 110.
            for (const float wrap : {0.0F, -canvas.Size().x}) {
                const Vector2 wrapped = corner + Vector2{wrap, 0};
                canvas.Rectangle(wrapped + bond.joint / 2, piece - bond.joint, grey);
                // Starts at the corner of the piece, so the joint is shaded too. An overlap of 0,
                // as for planks and paving, adds no shadow.
                canvas.Gradient(wrapped, piece * Vector2{1, 0.6F}, {0, bond.overlap}, {0, 0});
            }
        }
    });
    return MakeFinish({.name = name, .roughness = roughness, .texture = texture, .tile = tile});
}

// `off` is a copy, so the caller's material stays as it was. The lit material shows only the
// texture passed here; one in `off` is not carried over.
Finish Switchable(Material off, Vector3 emission, std::shared_ptr<const Picture> texture = {}) {
    off.switchedOn = std::make_shared<const Material>(Material{.name = off.name + "On",
                                                               .color = emission * 0.2F,
                                                               .roughness = 0.6F,
                                                               .emission = emission,
                                                               .texture = std::move(texture)});
    return MakeFinish(off);
}

// The picture belongs to the lit state alone. Drawings have 256 by 144 texels to fill, the 16:9
// shape of AddDisplay.
Finish Screen(const std::string& name, const Canvas::Drawing& drawing) {
    return Switchable({.name = name, .color = Linear(0x161A20), .roughness = 0.2F}, Vector3{1},
                      Texture({256, 144}, drawing));
}

/// Curtains at the sides and the shapes of a room behind them.
void DrawWindow(Canvas& canvas, Rgb top, Rgb bottom, Ink curtain) {
    canvas.Gradient({0, 0}, canvas.Size(), top, bottom);
    // Strips of 5 texels with gaps of 1. The last ends at 123 + 5 = 128, so the canvas has to be
    // 128 wide.
    for (const float x : {0.0F, 6.0F, 12.0F, 111.0F, 117.0F, 123.0F}) {
        canvas.Rectangle({x, 0}, {5, 128}, curtain);
    }
}

}

Finish Matte(Rgb color) {
    static const Finish finish = MakeFinish({.name = "Matte", .roughness = 0.9F});
    return finish.Tinted(color);
}

Finish Gloss(Rgb color) {
    static const Finish finish = MakeFinish({.name = "Gloss", .roughness = 0.3F});
    return finish.Tinted(color);
}

Finish Metal(Rgb color) {
    static const Finish finish =
        MakeFinish({.name = "Metal", .roughness = 0.42F, .metallic = 0.55F});
    return finish.Tinted(color);
}

Finish Planks(Rgb color) {
    static const Finish finish = Bonded("Planks", 2.4F, 0.75F, {1, 16, 0.43F, 1.5F, 0xA89C90, 0});
    return finish.Tinted(color);
}

Finish Paving(Rgb color) {
    static const Finish finish = Bonded("Paving", 2.4F, 0.9F, {4, 6, 0.5F, 2, 0xC4C4C4, 0});
    return finish.Tinted(color);
}

Finish RoofTiles(Rgb color) {
    static const Finish finish = Bonded("RoofTiles", 2, 0.7F, {8, 6, 0.5F, 2, 0xB0B0B0, 0.32F});
    return finish.Tinted(color);
}

Finish Lamp() {
    static const Finish finish =
        Switchable({.name = "Lamp", .color = Linear(0xF2EADB)}, Linear(0xFFE6B0));
    return finish;
}

Finish WindowGlass() {
    const auto byDay = [](Canvas& canvas) {
        DrawWindow(canvas, 0x8DB4D0, 0x3F5C74, {kWhite, 0.3F});
        canvas.Polygon({{50, 0}, {86, 0}, {46, 128}, {10, 128}}, {kWhite, 0.08F});
    };
    const auto byNight = [](Canvas& canvas) {
        DrawWindow(canvas, 0xFFD78C, 0xE8A04E, {0xB8702E, 0.35F});
        canvas.Glow({64, 30}, {60, 70}, 0xFFF3D0);
    };
    static const Finish finish =
        Switchable({.name = "Window", .roughness = 0.15F, .texture = Texture({128, 128}, byDay)},
                   Vector3{1}, Texture({128, 128}, byNight));
    return finish;
}

Finish Television() {
    static const Finish finish = Screen("Television", [](Canvas& canvas) {
        canvas.Gradient({0, 0}, canvas.Size(), 0x3E9BE8, 0xCDEBFF);
        canvas.Circle({196, 40}, 17, 0xFFF0B0);
        canvas.Polygon({{0, 110}, {66, 40}, {120, 96}, {156, 66}, {230, 144}, {0, 144}}, 0x4A6E9C);
        canvas.Polygon({{0, 124}, {110, 106}, {256, 116}, {256, 144}, {0, 144}}, 0x4DBB6A);
    });
    return finish;
}

Finish Monitor() {
    static const Finish finish = Screen("Monitor", [](Canvas& canvas) {
        canvas.Fill(0xF2F7FB);
        canvas.Rectangle({0, 0}, {256, 24}, kAccentBlue);
        DrawMiniChart(canvas, {16, 40}, {224, 90});
    });
    return finish;
}

Finish Oven() {
    static const Finish finish = Switchable(
        {.name = "Oven", .color = Linear(0x24272C), .roughness = 0.25F}, Linear(0xFF8A30));
    return finish;
}

Finish Indicator() {
    static const Finish finish = Switchable(
        {.name = "Indicator", .color = Linear(0x36485A), .roughness = 0.25F}, Linear(0x55D2FF));
    return finish;
}

Finish Cable() {
    const auto pulse = [](Canvas& canvas) {
        canvas.Fill(0xF06A00);
        canvas.Glow({32, 2}, {24, 40}, 0xFFF060);
    };
    static const Finish finish =
        Switchable({.name = "Cable", .color = Linear(0x6B7785), .roughness = 0.6F}, Vector3{1},
                   Texture({64, 4}, pulse));
    return finish;
}

Finish StatusLight() {
    static const Finish finish = MakeFinish(
        {.name = "StatusLight", .color = Linear(0x10402A), .emission = Linear(0x45F09A)});
    return finish;
}

// The colour darkens as the emission rises: a glow of 0 gives colour 1 and emission 0, a glow of 1
// gives 0.1 and 1. Above about 1.11 the colour would turn negative. A caller that runs repeatedly
// can hold the result in a static, as AddVan does.
Finish Print(const std::string& name, glm::ivec2 pixels, float glow,
             const Canvas::Drawing& drawing) {
    return MakeFinish({.name = name,
                       .color = Vector3{1 - glow * 0.9F},
                       .roughness = 0.3F,
                       .emission = Vector3{glow},
                       .texture = Texture(pixels, drawing)});
}

}
