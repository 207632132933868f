#pragma once

#include "platform/base/Types.h"

#include <glm/gtc/color_space.hpp>

namespace orvanta::platform {

/// From a display-encoded colour to linear light. Values above 1 go on along the curve.
inline Vector3 ToLinear(Vector3 encoded) {
    return glm::convertSRGBToLinear(glm::max(encoded, 0.0f));
}

inline Vector3 ToLinear(Color color) {
    return ToLinear(Vector3(color.ToVector()));
}

inline Color ToDisplay(Vector3 linear, float alpha = 1) {
    constexpr float kToe = 0.0031308f;
    linear = glm::max(linear, 0.0f);
    const Vector3 curved = 1.055f * glm::pow(linear, Vector3(1 / 2.4f)) - 0.055f;
    const Vector3 encoded = glm::mix(curved, linear * 12.92f, glm::lessThan(linear, Vector3(kToe)));
    return Color::FromVector({encoded, alpha});
}

}
