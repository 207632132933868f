#pragma once

#include "platform/base/Types.h"

namespace orvanta::platform {

template <class T>
class TypeBuilder;

/// Distances from the four edges. A file gives one number, [horizontal, vertical] or all four.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 Low() const { return {left, bottom}; }
    Vector2 High() const { return {right, top}; }
    Vector2 Total() const { return Low() + High(); }

    bool operator==(const Insets&) const = default;

    static void Describe(TypeBuilder<Insets>& type);
};

}
