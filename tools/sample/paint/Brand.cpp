/*
 * Draws the firm's symbols, its logo and a small day chart through the public calls of Canvas.
 * Symbols are point lists on a grid whose unit is the radius and whose y axis points down; one
 * helper places and scales them. The logo reuses the sun, and the chart maps fractions of its own
 * size onto the page.
 */
#include "sample/paint/Brand.h"

namespace orvanta::sample {

void DrawSymbol(Canvas& canvas, Symbol symbol, Vector2 centre, float radius, Rgb color) {
    const float width = radius * 0.15F;
    // Takes the points by value so that it can move them in place: with centre (100, 50) and
    // radius 20, {0.5, -0.5} becomes (110, 40).
    const auto stroke = [&](std::vector<Vector2> points) {
        for (Vector2& point : points) {
            point = centre + point * radius;
        }
        canvas.Line(points, width, color);
    };
    switch (symbol) {
        case Symbol::Sun:
            canvas.Circle(centre, radius * 0.46F, color);
            for (int angle = 0; angle < 360; angle += 45) {
                stroke({OnCircle(angle) * 0.7F, OnCircle(angle) * 0.95F});
            }
            break;
        case Symbol::Shield:
            // The first point comes again at the end because Canvas::Line leaves its path open.
            stroke({{0, -0.95},
                    {0.78, -0.65},
                    {0.76, 0.1},
                    {0.5, 0.6},
                    {0, 0.97},
                    {-0.5, 0.6},
                    {-0.76, 0.1},
                    {-0.78, -0.65},
                    {0, -0.95}});
            stroke({{-0.32, 0}, {-0.07, 0.26}, {0.35, -0.26}});
            break;
        case Symbol::Recycle:
            for (int angle = 0; angle < 360; angle += 120) {
                // Each arc covers 88 of its 120 degrees, which leaves a gap of 32 for the
                // arrowhead.
                const float end = angle + 88.0F;
                const Vector2 tip = OnCircle(end) * 0.75F;
                canvas.Arc(centre, radius * 0.75F, angle, end, width, color);
                // The barbs lie 45 degrees to either side of end - 100, so they point back along
                // the curve of the arc.
                stroke({tip + OnCircle(end - 55) * 0.34F, tip, tip + OnCircle(end - 145) * 0.34F});
            }
            break;
        case Symbol::Check:
            stroke({{-0.42, 0.02}, {-0.12, 0.32}, {0.44, -0.3}});
            break;
        case Symbol::Bolt:
            stroke({{0.2, -0.9},
                    {-0.55, 0.15},
                    {0, 0.15},
                    {-0.2, 0.9},
                    {0.55, -0.15},
                    {0, -0.15},
                    {0.2, -0.9}});
            break;
        case Symbol::Home:
            stroke({{-0.9, -0.05}, {0, -0.85}, {0.9, -0.05}});
            stroke({{-0.65, -0.2}, {-0.65, 0.75}, {0.65, 0.75}, {0.65, -0.2}});
            stroke({{-0.18, 0.75}, {-0.18, 0.2}, {0.18, 0.2}, {0.18, 0.75}});
            break;
        case Symbol::Battery:
            stroke({{-0.85, -0.48}, {0.68, -0.48}, {0.68, 0.48}, {-0.85, 0.48}, {-0.85, -0.48}});
            // The bar at 0.92 lies beyond the case's right edge at 0.68 and forms the terminal.
            for (const float x : {-0.52F, -0.2F, 0.12F, 0.92F}) {
                stroke({{x, -0.18}, {x, 0.18}});
            }
            break;
    }
}

void DrawLogo(Canvas& canvas, Vector2 anchor, float height, Rgb lettering) {
    DrawSymbol(canvas, Symbol::Sun, anchor + Vector2{height / 2, 0}, height / 2, kSunYellow);
    canvas.Text("Lumarek", anchor + Vector2{1.25F, 0.36F} * height, {height, lettering, true});
}

void DrawMiniChart(Canvas& canvas, Vector2 corner, Vector2 size) {
    constexpr int kPoints = 48;
    const auto peak = [](float x, float at, float width) {
        return std::exp(-(x - at) * (x - at) / (width * width));
    };
    // Starts with the two bottom corners, right then left, so that the curve from left to right
    // closes the area.
    std::vector<Vector2> generation{corner + size, corner + Vector2{0, size.y}};
    std::vector<Vector2> consumption;
    for (int index = 0; index <= kPoints; ++index) {
        const float x = static_cast<float>(index) / kPoints;
        // At x = 0.28 this gives 0.12 + 0.22 = 0.34, drawn at 0.66 of the height from the top.
        const float use = 0.12F + 0.22F * peak(x, 0.28F, 0.06F) + 0.4F * peak(x, 0.8F, 0.08F);
        generation.push_back(corner + Vector2{x, 1 - peak(x, 0.53F, 0.19F)} * size);
        consumption.push_back(corner + Vector2{x, 1 - use} * size);
    }
    canvas.Polygon(generation, kSunYellow);
    canvas.Line(consumption, size.y * 0.04F, kAccentBlue);
}

}
