#pragma once

#include "platform/base/Types.h"

namespace orvanta::platform {

enum class Alignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// The aligned point as a fraction of a rectangle, from its bottom left.
inline Vector2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

}
