#pragma once

#include <cmath>
#include <type_traits>

namespace orvanta {

/// Equality of stored values, by which two NaN are the same value: a value that holds NaN is not
/// changed by setting NaN again.
template <class T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

}
