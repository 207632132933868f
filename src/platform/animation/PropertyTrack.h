#pragma once

#include "platform/reflect/Property.h"

namespace orvanta::platform {

/// Keyed values for one described property. Floats, vectors and colours ease from key to key;
/// anything else holds until the next key. In a file:
/// {"To": reference, "Property": name, "Keys": [[seconds, value], ...]}, or one "Value" for all
/// time. "To" is the object itself unless given; "Linear": true leaves the easing out.
class PropertyTrack {
public:
    /// The time of the last key.
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    /// Notes the property's present value, for Apply to blend from.
    void Capture();
    /// Writes the value at that time, mixed with the captured one when the weight is below 1.
    void Apply(float time, float weight = 1) const;

    static void Describe(TypeBuilder<PropertyTrack>& type);

private:
    struct Key {
        float time;
        Value value;
    };

    static void Read(PropertyTrack& track, const Json& json, ValueReader& reader);
    Value ValueAt(float time) const;

    Ref<Object> _target;
    std::string _property;
    std::vector<Key> _keys;
    bool _linear = false;
    Value _captured;
};

}
