/*
 * Models a battery stack from a base, packs and a control unit, in a detailed and a plain form.
 * The sizes are converted from millimetres to metres, and the fronts face -z. AddBatteryStack sets
 * the detailed units on top of each other with a gap between them, while AddPlainBatteryStack uses
 * simple blocks that include the gap but shares the status strip and the display.
 */
#include "sample/models/Battery.h"

#include "sample/kit/Solids.h"
#include "sample/models/Finishes.h"

namespace orvanta::sample {
namespace {

constexpr float Metres(int millimetres) {
    // The cast comes before the division, as dividing whole numbers would turn 8 mm into 0 instead
    // of 0.008 m.
    return static_cast<float>(millimetres) / 1000;
}

constexpr Vector2 kFootprint{Metres(battery::kWidth), Metres(battery::kDepth)};
constexpr float kFront = -kFootprint.y / 2;
constexpr float kPack = Metres(battery::kPackHeight);
constexpr float kGap = Metres(battery::kGapHeight);

// The tilt of 90 degrees lays the outline flat, and the prism reaches down from `top` to `bottom`.
// An inset is taken off each side and also brings coarser corners and no bevel.
Shape Housing(float bottom, float top, float inset = 0) {
    const Outline outline = RoundedRectangle(kFootprint - 2 * inset, 0.05F, inset > 0 ? 1 : 3);
    return Prism(outline, top - bottom, inset > 0 ? 0 : 0.006F).At({0, top, 0}, 0, 90);
}

/// A unit's shell, with the dark seam below it and the grips in its sides.
void AddShell(Builder builder, Rgb color) {
    builder.Add(Housing(0, kPack), Gloss(color));
    // Fills the gap under the unit, so the caller must leave kGap free below the origin.
    builder.Add(Housing(-kGap, 0, 0.008F), Matte(kRubber));
    for (const float side : {-1.0F, 1.0F}) {
        const Vector3 grip{side * (kFootprint.x / 2 + 0.001F), kPack * 0.68F, 0};
        builder.Add(Card({0.14F, 0.028F}).At(grip, -side * 90), Matte(kAnthracite));
    }
}

// The strip lies 1 mm in front of the housing and the light 2 mm in front of the strip, so that no
// two surfaces share a plane.
void AddStatusStrip(Builder builder) {
    builder.Add(Card({0.07F, kPack - 0.012F}).At({0.18F, kPack / 2, kFront - 0.001F}),
                Gloss(kAccentBlue));
    builder.Add(Card({0.012F, 0.09F}).At({0.18F, kPack / 2, kFront - 0.003F}), StatusLight());
}

void AddDisplay(Builder builder) {
    // Static, so the picture is set up once and shared by later calls.
    static const Finish display = Print("BatteryDisplay", {512, 144}, 0.9F, [](Canvas& canvas) {
        canvas.Fill(0x10161D);
        DrawLogo(canvas, {26, 72}, 38, kWhite);
        DrawSymbol(canvas, Symbol::Battery, {316, 72}, 32, 0x45F09A);
        canvas.Text("82 %", {364, 90}, {50, kWhite, true});
    });
    builder.Add(Card({0.46F, 0.13F}).At({0, kPack / 2, kFront - 0.001F}), display);
}

}

void AddBatteryBase(Builder builder) {
    builder.Add(Housing(0, Metres(battery::kBaseHeight)), Gloss(kAnthracite));
    for (int slot = 0; slot < 12; ++slot) {
        builder.Add(Card({0.012F, 0.06F}).At({-0.22F + slot * 0.026F, 0.07F, kFront - 0.001F}),
                    Matte(0x0C0E10));
    }
    // Tilted so that up in this builder points out of the front, and the parts of the switch stand
    // on it as on a floor.
    const Builder mainSwitch = builder.At({0.18F, 0.07F, kFront}, 0, -90);
    mainSwitch.Add(Cylinder(0.032F, 0.006F, 14), Gloss(kSunYellow));
    mainSwitch.Add(Block({0.012F, 0.022F, 0.052F}, 0.003F), Gloss(0xD8402F));
    const float feet = Metres(battery::kGroundDistance);
    for (const Vector2& side : {Vector2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        const Vector2 foot = side * (kFootprint / 2.0F - 0.06F);
        builder.Add(Cylinder(0.028F, feet, 8).At({foot.x, -feet, foot.y}), Matte(kRubber));
    }
}

void AddBatteryPack(Builder builder) {
    AddShell(builder, kCasingWhite);
    AddStatusStrip(builder);
}

void AddBatteryTop(Builder builder) {
    AddShell(builder, kAnthracite);
    AddDisplay(builder);
    builder.Add(Housing(kPack, kPack + 0.004F, 0.025F), Gloss(kCasingWhite));
}

void AddBatteryCoupling(Builder builder, int top) {
    const Builder deck = builder.At({0, Metres(top), 0});
    deck.Add(Housing(0, 0.004F, 0.03F), Metal(0x9AA3AD));
    deck.Add(Block({0.17F, 0.03F, 0.06F}, 0.005F).At({0.1F, 0, 0.06F}), Gloss(0xF08A24));
    for (const float x : {0.05F, 0.1F, 0.15F}) {
        deck.Add(Cylinder(0.012F, 0.045F, 12, 0.003F).At({x, 0, 0.06F}), Metal(0xD9A85C));
    }
    for (const float x : {-0.23F, 0.23F}) {
        for (const float z : {-0.11F, 0.11F}) {
            deck.Add(Cylinder(0.014F, 0.032F, 12, 0.006F).At({x, 0, z}), Metal(kAluminium));
        }
    }
}

void AddPlainBatteryStack(Builder builder, int units) {
    constexpr float kBevel = 0.014F;
    const auto block = [](float height, float bevel) {
        return Block({kFootprint.x, height, kFootprint.y}, bevel);
    };
    const float base = Metres(battery::kGroundDistance + battery::kBaseHeight);
    builder.Add(block(base, 0), Gloss(kAnthracite));
    builder.Add(Disc(0.032F, 8).At({0.18F, base / 2, kFront - 0.002F}), Gloss(kSunYellow));
    for (int unit = 0; unit < units; ++unit) {
        // A level is 0.208 m high. Three units end at 0.17 + 3 * 0.208 = 0.794 m, level with the
        // shells of the detailed stack.
        const Builder level = builder.At({0, base + unit * (kPack + kGap), 0});
        const bool top = unit == units - 1;
        level.Add(block(kPack + kGap, kBevel), Gloss(top ? kAnthracite : kCasingWhite));
        if (top) {
            AddDisplay(level);
        } else {
            AddStatusStrip(level);
        }
    }
}

void AddBatteryStack(Builder builder, int units) {
    float y = Metres(battery::kGroundDistance);
    AddBatteryBase(builder.At({0, y, 0}));
    y += Metres(battery::kBaseHeight) + kGap;
    // Starts at 1 because the control unit counts as one. For three units the packs stand at 0.178
    // and 0.386 m and the control unit at 0.594 m.
    for (int unit = 1; unit < units; ++unit) {
        AddBatteryPack(builder.At({0, y, 0}));
        y += kPack + kGap;
    }
    AddBatteryTop(builder.At({0, y, 0}));
}

}
