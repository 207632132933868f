/*
 * Shapes a car and a van, both facing -z, by lofting hulls through cross-sections listed from
 * front to back. AddBody takes the lower outline, cuts the wheel arches into it and sets the
 * wheels. The callers then add a dark glass hull for the cabin, cover parts of it with painted
 * hulls and pillars, and place the details in mirrored pairs. What stays uncovered of the glass
 * reads as windows.
 */
#include "sample/models/Vehicles.h"

#include <algorithm>
#include <array>

#include "sample/kit/Solids.h"
#include "sample/models/Finishes.h"

namespace orvanta::sample {
namespace {

constexpr Rgb kTintedGlass = 0x22313F;
constexpr Rgb kTailLight = 0xC8202A;

/// A cross-section with rounded upper corners and sides that lean in by `lean`.
struct Section {
    float z;
    float halfWidth;
    float bottom;
    float top;
    float lean = 0.015F;
};

Shape Hull(const std::vector<Section>& sections) {
    std::vector<Path> rings;
    for (const Section& section : sections) {
        // Limited to 45% of the height, so a flat section keeps its corners in order: a height of
        // 0.06 gives 0.027 instead of 0.12.
        const float round = std::min(0.12F, (section.top - section.bottom) * 0.45F);
        const float upper = section.halfWidth - section.lean;
        // The right half from bottom to top, with the middle of the roof 0.03 above `top`. `upper`
        // has to exceed about 0.25, or the last point would lie further out than the one before
        // it.
        const Outline side{{section.halfWidth - 0.004F, section.bottom},
                           {section.halfWidth, section.bottom + 0.004F},
                           {upper, section.top - round},
                           {upper - 0.04F, section.top - round * 0.3F},
                           {upper - 0.16F, section.top},
                           {upper * 0.35F, section.top + 0.03F}};
        Path& ring = rings.emplace_back();
        for (const Vector2& point : side) {
            ring.emplace_back(point, section.z);
            // Mirrored points go to the front and the others to the back, so the ring runs from
            // the upper left down, across the floor and up the right. Each section gives 12
            // points, which lets the rings be joined point by point.
            ring.insert(ring.begin(), {-point.x, point.y, section.z});
        }
    }
    return Loft(rings);
}

// Blends the two sections around z. They must be sorted by z, and z has to lie from the first up
// to, but not including, the last, or a neighbour is missing. The result has the default `lean`,
// not a blended one.
Section SectionAt(const std::vector<Section>& sections, float z) {
    const auto after = std::ranges::upper_bound(sections, z, {}, &Section::z);
    const Section& before = *(after - 1);
    const float share = (z - before.z) / (after->z - before.z);
    return {z, glm::mix(before.halfWidth, after->halfWidth, share),
            glm::mix(before.bottom, after->bottom, share), glm::mix(before.top, after->top, share)};
}

// Axles are z positions; `halfTrack` is the distance from the middle to the outer face of a wheel.
struct Chassis {
    std::array<float, 2> axles;
    float wheelRadius;
    float halfTrack;
};

void AddWheel(Builder builder, float radius) {
    const float rim = radius * 0.68F;
    // The tyre is closed at its outer face only and reaches 0.24 inwards. The wheel faces -z, so
    // rim and openings get small negative z to lie in front.
    const Outline tyre{{radius, -0.24F}, {radius, -0.04F}, {radius - 0.04F, 0}, {0, 0}};
    builder.Add(Lathe(tyre, 16).At({}, 0, -90), Matte(kRubber));
    builder.Add(Disc(rim, 16).At({0, 0, -0.004F}), Gloss(kAluminium));
    for (int spoke = 0; spoke < 5; ++spoke) {
        const Shape opening = Disc(rim * 0.3F, 3).Rolled(180).At({rim * 0.68F, 0, -0.012F});
        // The opening is first moved off the centre and then rolled around it, so five steps of 72
        // degrees spread them over the circle.
        builder.Add(opening.Rolled(spoke * 72.0F), Matte(kRubber));
    }
}

/// The body up to the windows, with wheel arches cut out of it, and the wheels.
void AddBody(Builder builder, const std::vector<Section>& outline, const Chassis& chassis,
             Rgb paint) {
    const float arch = chassis.wheelRadius + 0.06F;
    std::vector<Section> sections = outline;
    for (const float axle : chassis.axles) {
        // Sections inside the arch would pull the lower edge back down between the new ones.
        std::erase_if(sections,
                      [&](const Section& section) { return std::abs(section.z - axle) < arch; });
        for (int angle = 0; angle <= 180; angle += 30) {
            // Reads from `outline`, which stays sorted and whole, not from the copy being changed.
            // For the car the arch is 0.35 + 0.06 = 0.41, so the rear one runs from z = 0.91 to
            // 1.73. Both ends must lie within the outline.
            Section section = SectionAt(outline, axle + OnCircle(angle).x * arch);
            // The ends of the arch keep the normal lower edge; between them it follows the circle,
            // up to 0.35 + 0.41 = 0.76 for the car.
            if (angle % 180 != 0) {
                section.bottom = chassis.wheelRadius + OnCircle(angle).y * arch;
            }
            sections.push_back(section);
        }
        for (const float side : {-1.0F, 1.0F}) {
            AddWheel(builder.At({side * chassis.halfTrack, chassis.wheelRadius, axle}, -side * 90),
                     chassis.wheelRadius);
        }
    }
    // Arch sections were appended at the end, and the hull needs them in order along z.
    std::ranges::sort(sections, {}, &Section::z);
    builder.Add(Hull(sections), Gloss(paint));
    // The dark block keeps the view through the arches closed. Tyres are 0.24 deep and it begins
    // 0.2 behind their outer face, so their open backs end inside it.
    const float inner = chassis.halfTrack - 0.2F;
    builder.Add(
        Box({-inner, 0.18F, outline.front().z + 0.2F}, {inner, 0.74F, outline.back().z - 0.15F}),
        Matte(kRubber));
}

}

void AddCar(Builder builder) {
    constexpr Rgb kPaint = 0xD2452F;
    AddBody(builder,
            {{-2.2F, 0.6F, 0.3F, 0.62F},
             {-2.13F, 0.77F, 0.22F, 0.73F},
             {-1.9F, 0.88F, 0.2F, 0.83F},
             {-0.85F, 0.92F, 0.2F, 0.98F},
             {0.4F, 0.92F, 0.2F, 1},
             {1.85F, 0.9F, 0.24F, 1.06F},
             {2.1F, 0.83F, 0.3F, 1.02F},
             {2.18F, 0.7F, 0.4F, 0.92F}},
            {{-1.35F, 1.32F}, 0.35F, 0.93F}, kPaint);
    // The lower edge lies below the top of the body, so the glass sinks into it without a gap.
    builder.Add(Hull({{-1.1F, 0.76F, 0.88F, 0.94F},
                      {-0.7F, 0.85F, 0.9F, 1.22F, 0.12F},
                      {-0.25F, 0.86F, 0.9F, 1.45F, 0.18F},
                      {0.4F, 0.86F, 0.9F, 1.5F, 0.18F},
                      {1.25F, 0.85F, 0.9F, 1.43F, 0.18F},
                      {1.98F, 0.76F, 0.95F, 1.07F}}),
                Gloss(kTintedGlass));
    // The painted roof stands slightly above the glass, 1.52 against 1.5 at z = 0.4, and so covers
    // it.
    builder.Add(Hull({{-0.28F, 0.68F, 1.38F, 1.455F},
                      {0.4F, 0.705F, 1.41F, 1.52F},
                      {1.25F, 0.695F, 1.35F, 1.455F},
                      {1.5F, 0.64F, 1.34F, 1.4F}}),
                Gloss(kPaint));
    builder.Add(Box({-0.5F, 0.3F, -2.215F}, {0.5F, 0.43F, -2.1F}, 0.02F), Matte(kRubber));
    builder.Add(Box({-0.72F, 0.82F, 2.05F}, {0.72F, 0.89F, 2.195F}, 0.02F), Gloss(kTailLight));
    for (const float side : {-1.0F, 1.0F}) {
        // Mirrors a point to the current side. For the left side this reverses the x order of box
        // corners.
        const auto at = [side](float x, float y, float z) { return Vector3{side * x, y, z}; };
        builder.Add(
            Tube({at(0.8F, 0.95F, -0.98F), at(0.73F, 1.17F, -0.68F), at(0.66F, 1.41F, -0.24F)},
                 0.04F, 4),
            Gloss(kPaint));
        builder.Add(Tube({at(0.83F, 0.97F, 0.42F), at(0.67F, 1.43F, 0.45F)}, 0.035F, 4),
                    Gloss(kRubber));
        builder.Add(Tube({at(0.76F, 1, 1.75F), at(0.62F, 1.37F, 1.25F)}, 0.08F, 5), Gloss(kPaint));
        builder.Add(
            Tube({at(0.3F, 0.63F, -2.185F), at(0.62F, 0.64F, -2.15F), at(0.8F, 0.72F, -1.96F)},
                 0.04F, 4),
            Gloss(kWhite));
        builder.Add(Box(at(0.88F, 0.99F, -0.72F), at(1.06F, 1.1F, -0.62F), 0.03F), Gloss(kPaint));
        for (const float z : {0.1F, 0.95F}) {
            builder.Add(Box(at(0.86F, 0.84F, z), at(0.9F, 0.865F, z + 0.18F)), Gloss(kAluminium));
        }
    }
}

void AddVan(Builder builder) {
    // Static because Print paints on each call. The 640 by 240 picture has the proportions of the
    // 2.64 by 0.99 card, so the logo isn't stretched.
    static const Finish livery = Print("Livery", {640, 240}, 0, [](Canvas& canvas) {
        canvas.Fill(kAccentBlue);
        canvas.Polygon({{0, 240}, {0, 214}, {640, 170}, {640, 240}}, kDeepBlue);
        canvas.Line({{0, 214}, {640, 170}}, 7, kSunYellow);
        DrawLogo(canvas, {66, 96}, 90, kWhite);
    });
    AddBody(builder,
            {{-2.65F, 0.76F, 0.36F, 0.92F},
             {-2.55F, 0.92F, 0.3F, 1.06F},
             {-2.25F, 0.99F, 0.28F, 1.2F},
             {-1.2F, 1, 0.28F, 1.38F},
             {2.55F, 1, 0.3F, 1.38F},
             {2.62F, 0.96F, 0.34F, 1.36F}},
            {{-1.68F, 1.55F}, 0.38F, 1}, kCasingWhite);
    builder.Add(Hull({{-1.98F, 0.88F, 1.12F, 1.24F},
                      {-1.6F, 0.94F, 1.2F, 1.72F, 0.08F},
                      {-1.2F, 0.95F, 1.2F, 2.1F, 0.1F},
                      {-0.3F, 0.95F, 1.2F, 2.1F, 0.1F}}),
                Gloss(kTintedGlass));
    builder.Add(Hull({{-1.32F, 0.82F, 1.98F, 2.04F},
                      {-1.05F, 0.89F, 1.98F, 2.26F},
                      {-0.6F, 0.92F, 1.98F, 2.39F},
                      {-0.3F, 0.93F, 1.98F, 2.42F}}),
                Gloss(kCasingWhite));
    // Without lean the sides are flat, which the livery card needs. The hull starts at -0.42, so
    // it swallows the rear ends of the glass and the cab roof at -0.3.
    builder.Add(Hull({{-0.42F, 0.93F, 1.2F, 2.39F, 0},
                      {-0.34F, 0.965F, 1.2F, 2.43F, 0},
                      {2.52F, 0.965F, 1.2F, 2.43F, 0},
                      {2.615F, 0.92F, 1.2F, 2.37F, 0}}),
                Gloss(kCasingWhite));
    builder.Add(Box({-0.9F, 0.3F, -2.7F}, {0.9F, 0.56F, -2.35F}, 0.07F), Matte(kAnthracite));
    builder.Add(Box({-0.42F, 0.64F, -2.665F}, {0.42F, 0.86F, -2.6F}, 0.02F), Matte(kRubber));
    builder.Add(Box({-0.98F, 0.3F, 2.4F}, {0.98F, 0.5F, 2.7F}, 0.05F), Matte(kAnthracite));
    builder.Add(Card({0.02F, 1.75F}).At({0, 1.42F, 2.63F}, 180), Matte(kSlate));
    for (const float side : {-1.0F, 1.0F}) {
        const auto at = [side](float x, float y, float z) { return Vector3{side * x, y, z}; };
        // Lies 0.01 outside the hull. The card is turned for each side, not mirrored, so the logo
        // reads correctly on both.
        builder.Add(Card({2.64F, 0.99F}).At(at(0.975F, 1.79F, 1.1F), -side * 90), livery);
        // In the plane of the door seam, but from x = 0.1 to 0.7, so the two don't overlap.
        builder.Add(Card({0.6F, 0.5F}).At(at(0.4F, 1.85F, 2.63F), 180), Gloss(kTintedGlass));
        builder.Add(
            Tube({at(0.88F, 1.2F, -1.92F), at(0.84F, 1.66F, -1.59F), at(0.81F, 2.04F, -1.2F)},
                 0.055F, 5),
            Gloss(kCasingWhite));
        builder.Add(Box(at(0.5F, 0.76F, -2.66F), at(0.88F, 0.93F, -2.45F), 0.04F), Gloss(0xBFD8EA));
        builder.Add(Box(at(0.82F, 0.8F, 2.52F), at(0.99F, 1.25F, 2.64F), 0.02F), Gloss(kTailLight));
        builder.Add(Box(at(0.98F, 1.36F, -1.58F), at(1.17F, 1.64F, -1.48F), 0.03F), Matte(kRubber));
        builder.Add(Box(at(0.95F, 0.48F, -1.15F), at(1.01F, 0.6F, 1.02F)), Matte(kAnthracite));
        builder.Add(Box(at(0.95F, 1.12F, -0.7F), at(0.99F, 1.16F, -0.5F)), Matte(kRubber));
    }
}

}
