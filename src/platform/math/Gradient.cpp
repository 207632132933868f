/*
 * Blends between the two keys around a time, which the constructor has sorted.
 */
#include "platform/math/Gradient.h"

#include "platform/math/Scalar.h"

#include <algorithm>

namespace orvanta::platform {

Gradient::Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep their given order and can form a sharp change.
    std::ranges::stable_sort(_keys, {}, &GradientKey::time);
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) {
        return Color::White();
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::time);
    // Outside the keys both ends are the same key.
    const GradientKey& from = next == _keys.begin() ? *next : *(next - 1);
    const GradientKey& to = next == _keys.end() ? from : *next;
    return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

}
