#pragma once

#include <initializer_list>
#include <vector>

namespace orvanta::platform {

template <class T>
class TypeBuilder;

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    /// Slopes on either side of the key. An infinite one holds the value until the next key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const CurveKey&) const = default;
};

/// A cubic Hermite curve: exact at its keys, constant outside them, 0 without any.
/// In a file it is "linear" or "easeInOut" (both from 0, 0 to 1, 1), a list of keys [time, value]
/// or [time, value, in, out], or {"linear": keys} for straight lines between them.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys);

    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// In time order.
    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// The time of the last key; 0 without keys.
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    /// False, and nothing is added, when the time already holds a key or is not a number.
    bool AddKey(const CurveKey& key);
    bool AddKey(float time, float value) { return AddKey({time, value}); }
    void Clear() { _keys.clear(); }
    /// Sets the tangents so that straight lines join the keys.
    void Straighten();

    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

    static void Describe(TypeBuilder<Curve>& type);

private:
    std::vector<CurveKey> _keys;
};

}
