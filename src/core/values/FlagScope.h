#pragma once

#include <utility>

namespace orvanta {

/// Gives a flag a value for as long as it lives, and its earlier value back at the end, also when
/// an exception passes. Scopes of one flag nest.
class FlagScope {
public:
    explicit FlagScope(bool& flag, bool value = true)
        : _flag(flag), _outer(std::exchange(flag, value)) {}
    ~FlagScope() { _flag = _outer; }

    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& _flag;
    bool _outer;
};

}
