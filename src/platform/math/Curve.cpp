/*
 * Keeps curve keys sorted by time and evaluates the cubic between two neighbours. Keys get in only
 * through AddKey, which refuses equal and NaN times. Evaluate can therefore search by halves, and
 * no division by a time span meets zero.
 */
#include "platform/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace orvanta::platform {

Curve::Curve(std::initializer_list<CurveKey> keys) {
    for (const CurveKey& key : keys) {
        AddKey(key);
    }
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.Straighten();
    return curve;
}

bool Curve::AddKey(const CurveKey& key) {
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &CurveKey::time);
    if (std::isnan(key.time) || (place != _keys.end() && place->time == key.time)) {
        return false;
    }
    _keys.insert(place, key);
    return true;
}

void Curve::Straighten() {
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        CurveKey& from = _keys[i - 1];
        CurveKey& to = _keys[i];
        // The outer slopes of the first and last key stay as they were; Evaluate is constant there
        // and does not read them.
        from.outTangent = (to.value - from.value) / (to.time - from.time);
        to.inTangent = from.outTangent;
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // Negated so that a NaN time also ends here and does not reach the search.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }

    // The time now lies inside the keys, so `next` has a key before it and is not the end.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    const CurveKey& from = *(next - 1);
    const CurveKey& to = *next;
    // At a key its own value holds, even if the next one is not a number.
    if (time == from.time || std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    // Written as a change from the first key, so that a flat stretch is exactly flat.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    const float rise = (to.value - from.value) * t * t * (3.0f - 2.0f * t);
    // From (0, 0) to (1, 1) at t = 0.25, rise is 0.15625. Slopes of 1 add a bend of 0.09375, which
    // makes exactly 0.25, a straight line.
    const float bend = span * t * rest * (from.outTangent * rest - to.inTangent * t);
    return from.value + rise + bend;
}

}
