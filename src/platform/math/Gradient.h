#pragma once

#include "platform/base/Types.h"

#include <vector>

namespace orvanta::platform {

struct GradientKey {
    float time = 0.0f;
    Color color;
};

/// Colours blended along straight lines between keys: constant outside them, white without any.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);

    /// In time order.
    const std::vector<GradientKey>& Keys() const { return _keys; }
    Color Evaluate(float time) const;

private:
    std::vector<GradientKey> _keys;
};

}
