/*
 * Turns a screen size into a canvas scale.
 */
#include "platform/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/TypeBuilder.h"

namespace orvanta::platform {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    // Sizes below 1 count as 1, so nothing divides by zero.
    const Vector2 ratio = glm::max(screen, 1.0f) / glm::max(_referenceResolution, 1.0f);
    if (!_match) {
        return std::min(ratio.x, ratio.y);
    }
    // Ratios 2 and 1 with a match of 0.5 give about 1.41.
    return std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match);
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("ReferenceResolution", &CanvasScaler::_referenceResolution)
        .Field("Match", &CanvasScaler::_match);
}

}
