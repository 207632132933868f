#pragma once

#include <utility>

namespace orvanta {

/// Gives a member a value for as long as it lives, and its earlier value back at the end, also
/// when an exception passes. Scopes of one member nest.
template <class T>
class ValueScope {
public:
    ValueScope(T& held, T value) : _held(held), _outer(std::exchange(held, std::move(value))) {}
    ~ValueScope() { _held = std::move(_outer); }

    ValueScope(const ValueScope&) = delete;
    ValueScope& operator=(const ValueScope&) = delete;

private:
    T& _held;
    T _outer;
};

/// A scope of a flag, which sets it unless told otherwise.
class FlagScope : public ValueScope<bool> {
public:
    explicit FlagScope(bool& flag, bool value = true) : ValueScope(flag, value) {}
};

}
