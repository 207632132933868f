#pragma once

#include "platform/base/Types.h"

#include <vector>

namespace orvanta::platform {

template <class T>
class TypeBuilder;

struct GradientKey {
    float time = 0.0f;
    Color color;
};

/// Colours blended along straight lines between keys: constant outside them, white without any.
/// In a file it is a list of [time, colour].
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);

    /// In time order.
    const std::vector<GradientKey>& Keys() const { return _keys; }
    Color Evaluate(float time) const;

    static void Describe(TypeBuilder<Gradient>& type);

private:
    std::vector<GradientKey> _keys;
};

}
