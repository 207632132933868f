/*
 * Derives a rectangle's width from its room and its height from that width by one ratio, so the
 * across pass has to run before the upward one.
 */
#include "platform/ui/layout/AspectFitter.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/TypeBuilder.h"

namespace orvanta::platform {

float AspectFitter::UsableRatio() const {
    // A ratio that is zero, negative or not finite counts as 1.
    return std::isfinite(_aspectRatio) && _aspectRatio > 0 ? _aspectRatio : 1;
}

std::optional<float> AspectFitter::PreferredSize(int axis) {
    if (axis == kAcross || _mode != AspectMode::HeightFromWidth) {
        return std::nullopt;
    }
    return GetRectTransform().Size().x / UsableRatio();
}

void AspectFitter::Arrange(int axis) {
    RectTransform& rect = GetRectTransform();
    if (axis == kUpward) {
        rect.Impose(axis, rect.Size().x / UsableRatio());
    } else if (_mode != AspectMode::HeightFromWidth) {
        const Vector2 room = rect.RoomSize();
        // In a room of 200 by 100 with a ratio of 1, Contain takes 100 and Cover 200.
        const auto [contained, covering] = std::minmax({room.x, room.y * UsableRatio()});
        rect.Impose(axis, _mode == AspectMode::Contain ? contained : covering);
    }
}

void AspectFitter::Describe(TypeBuilder<AspectFitter>& type) {
    type.Field("AspectRatio", &AspectFitter::_aspectRatio, &AspectFitter::SetAspectRatio)
        .Field("Mode", &AspectFitter::_mode, &AspectFitter::SetMode);
}

}
