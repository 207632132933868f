#pragma once

#include "platform/reflect/TypeBuilder.h"

#include <string>

namespace orvanta {

/// A key with a value; in files {"_key": ..., "_value": ...}.
template <class T, class U>
class Pair {
public:
    Pair() = default;
    Pair(T key, U value) : _key(std::move(key)), _value(std::move(value)) {}

    const T& Key() const { return _key; }
    void SetKey(T key) { _key = std::move(key); }
    const U& Value() const { return _value; }
    void SetValue(U value) { _value = std::move(value); }

    static void Describe(platform::TypeBuilder<Pair>& type) {
        type.Field("_key", &Pair::_key).Field("_value", &Pair::_value);
    }

private:
    T _key{};
    U _value{};
};

using PairStringString = Pair<std::string, std::string>;
using PairStringFloat = Pair<std::string, float>;
using PairStringInt = Pair<std::string, int>;
using PairFloatFloat = Pair<float, float>;
using PairIntInt = Pair<int, int>;

}
