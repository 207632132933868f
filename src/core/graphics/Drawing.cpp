/*
 * Turns segments and Bezier curves into lines of the platform's GUI. BezierLine cuts its curve
 * into DrawLine calls, DrawLine goes through DrawLineMac, and both band variants end in DrawBand,
 * which does the drawing. The transparency lives in runtime-local state that outlasts a call, so
 * DrawLine and BezierLine store a given one before any band is drawn. DrawLineMac and
 * DrawLineWindows take no transparency and use the one in force.
 */
#include "core/graphics/Drawing.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/gui/Gui.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace orvanta {
namespace {

constexpr float kShortestLine = 0.01f;
/// Steps in which each outer third of an anti-aliased band fades out.
constexpr int kFadeSteps = 4;

/// Only the alpha of the line colour changes: it is the transparency in force.
struct LineState {
    Color _lineColor = Color::White();
};

/// Keeps a new transparency, and answers the one in force.
float Transparency(std::optional<float> given) {
    // A reference, so the assignment below writes through to the kept state; without a given value
    // it stores the old one again.
    float& kept = platform::RuntimeLocal<LineState>()._lineColor.a;
    kept = given.value_or(kept);
    return kept;
}

// Draws the core, then pairs of thinner lines outwards on both sides. With a width of 8 the step
// is 2: the pairs lie 5, 7, 9 and 11 from the middle, at 0.875, 0.625, 0.375 and 0.125 of the
// alpha, and reach 12 to each side.
void DrawBand(Vector2 pointA, Vector2 pointB, Color color, float width, bool antiAlias) {
    const float length = glm::distance(pointA, pointB);
    // The length is a divisor below, and a single point has no direction.
    if (length <= 0) {
        return;
    }
    color.a *= Transparency(std::nullopt);
    platform::Gui::Line(pointA, pointB, color, width, false);
    if (!antiAlias) {
        return;
    }
    const Vector2 along = (pointB - pointA) / length;
    const Vector2 across(-along.y, along.x);
    const float step = width / kFadeSteps;
    for (int i = 0; i < kFadeSteps; ++i) {
        const float fraction = (static_cast<float>(i) + 0.5f) / kFadeSteps;
        Color faded = color;
        faded.a *= 1.0f - fraction;
        for (const float side : {-1.0f, 1.0f}) {
            const Vector2 shift = across * (side * (width * 0.5f + fraction * width));
            platform::Gui::Line(pointA + shift, pointB + shift, faded, step, false);
        }
    }
}

}

void Drawing::DrawLine(Vector2 pointA, Vector2 pointB, Color color, float width, bool antiAlias,
                       std::optional<float> transparency) {
    Transparency(transparency);
    DrawLineMac(pointA, pointB, color, width, antiAlias);
}

void Drawing::DrawLineMac(Vector2 pointA, Vector2 pointB, Color color, float width,
                          bool antiAlias) {
    if (glm::distance(pointA, pointB) > kShortestLine) {
        DrawBand(pointA, pointB, color, width, antiAlias);
    }
}

void Drawing::DrawLineWindows(Vector2 pointA, Vector2 pointB, Color color, float width,
                              bool antiAlias) {
    // Both variants build the same band and differ only in their last translation: this one
    // leaves out the centring on the segment and moves by the band's half size turned by the
    // angle's sine instead.
    const Vector2 delta = pointB - pointA;
    const float length = glm::length(delta);
    const float thickness = antiAlias ? width * 3 : width;
    // Rounding can push the ratio just past 1, for which acos has no answer, hence the clamp. As
    // acos covers only half a turn, the sign for upward lines comes from the y values.
    float angle = length > 0 ? std::acos(std::clamp(delta.x / length, -1.0f, 1.0f)) : 0;
    if (pointA.y > pointB.y) {
        angle = -angle;
    }
    const float k = antiAlias ? 1.5f : 0.5f;
    const Vector2 centring =
        Vector2(-k * width * std::sin(angle), k * width * std::cos(angle)) + delta * 0.5f;
    // From (0,0) to (10,0) with a width of 2 and no anti-aliasing, the sine is 0 and the shift is
    // (5,1). From (0,0) to (0,10) the two parts cancel and the shift is nothing.
    const Vector2 shift = centring + Vector2(thickness * 0.5f, -length * 0.5f) * std::sin(angle);
    DrawBand(pointA + shift, pointB + shift, color, width, antiAlias);
}

void Drawing::BezierLine(Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent,
                         Color color, float width, bool antiAlias, int segments,
                         std::optional<float> transparency) {
    Transparency(transparency);
    const auto pointAt = [&](int step) {
        return CubeBezier(start, startTangent, end, endTangent,
                          static_cast<float>(step) / segments);
    };
    // Neighbouring pieces share an end point, so the curve has no gaps. Zero or fewer segments
    // draw nothing, though the transparency is still kept.
    for (int step = 0; step < segments; ++step) {
        DrawLine(pointAt(step), pointAt(step + 1), color, width, antiAlias);
    }
}

// The end point comes before its tangent in the parameters, but after it along the curve. The
// weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vector2 Drawing::CubeBezier(Vector2 s, Vector2 st, Vector2 e, Vector2 et, float t) {
    const float rest = 1.0f - t;
    return s * (rest * rest * rest) + st * (3.0f * rest * rest * t) + et * (3.0f * rest * t * t) +
           e * (t * t * t);
}

Matrix4 Drawing::TranslationMatrix(Vector3 offset) {
    return glm::translate(Matrix4(), offset);
}

}
