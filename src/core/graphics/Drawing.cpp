#include "core/graphics/Drawing.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/gui/Gui.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orvanta {
namespace {

constexpr float kShortestLine = 0.01f;

struct LineState {
    float transparency = 1.0f;
};

/// Keeps a new transparency, and answers the one in force.
float Transparency(std::optional<float> given) {
    float& kept = platform::RuntimeLocal<LineState>().transparency;
    kept = given.value_or(kept);
    return kept;
}

}

void Drawing::DrawLine(Vector2 pointA, Vector2 pointB, Color color, float width, bool antiAlias,
                       std::optional<float> transparency) {
    color.a *= Transparency(transparency);
    if (glm::distance(pointA, pointB) > kShortestLine) {
        platform::Gui::Line(pointA, pointB, color, width, antiAlias);
    }
}

void Drawing::BezierLine(Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent,
                         Color color, float width, bool antiAlias, int segments,
                         std::optional<float> transparency) {
    Transparency(transparency);
    const auto pointAt = [&](int step) {
        return CubeBezier(start, startTangent, end, endTangent,
                          static_cast<float>(step) / segments);
    };
    for (int step = 0; step < segments; ++step) {
        DrawLine(pointAt(step), pointAt(step + 1), color, width, antiAlias);
    }
}

Vector2 Drawing::CubeBezier(Vector2 s, Vector2 st, Vector2 e, Vector2 et, float t) {
    const float rest = 1.0f - t;
    return s * (rest * rest * rest) + st * (3.0f * rest * rest * t) + et * (3.0f * rest * t * t) +
           e * (t * t * t);
}

Matrix4 Drawing::TranslationMatrix(Vector3 offset) {
    return glm::translate(Matrix4(), offset);
}

}
