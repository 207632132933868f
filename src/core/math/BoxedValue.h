#pragma once

#include "platform/base/Types.h"

#include <variant>

namespace orvanta {

/// A value that a transition can move, together with its kind.
using BoxedValue = std::variant<float, Vector2, Vector3>;

enum class ValueKind { Float, Vector2, Vector3 };

inline ValueKind KindOf(const BoxedValue& value) {
    return static_cast<ValueKind>(value.index());
}

/// Calls a generic function with a zero of the kind's type, which lets it pick code by that type.
template <class Function>
decltype(auto) VisitKind(ValueKind kind, Function function) {
    switch (kind) {
        case ValueKind::Vector2:
            return function(Vector2(0.0f));
        case ValueKind::Vector3:
            return function(Vector3(0.0f));
        default:
            return function(0.0f);
    }
}

/// Combines two floats, or two vectors component by component, through `function(a, b, index)`.
template <class T, class Function>
T PerComponent(T a, const T& b, Function function) {
    if constexpr (std::is_same_v<T, float>) {
        return function(a, b, 0);
    } else {
        for (int i = 0; i < T::length(); ++i) {
            a[i] = function(a[i], b[i], i);
        }
        return a;
    }
}

}
