/*
 * Reads keyed values for a property from JSON and writes the value for a given time back to it.
 * Read settles the target and sorts the keys, on which ValueAt's search relies. Apply then takes
 * the value from ValueAt and, below full weight, mixes it with what Capture noted, so Capture must
 * come before a blended Apply.
 */
#include "platform/animation/PropertyTrack.h"

#include "platform/reflect/ValueReader.h"
#include "platform/scene/SceneObject.h"

#include <fmt/format.h>

namespace orvanta::platform {

namespace {

template <class T>
bool MixAs(const Value& from, const Value& to, float fraction, Value& result) {
    // Both values must hold a T; otherwise the result stays untouched and the caller tries the
    // next type. Mixing 2 and 6 at 0.25 gives 3.
    if (!from.As<T>() || !to.As<T>()) {
        return false;
    }
    result = Value::Of<T>(*from.As<T>() * (1 - fraction) + *to.As<T>() * fraction);
    return true;
}

/// Empty for a type that has nothing between two values.
Value Mix(const Value& from, const Value& to, float fraction) {
    Value result;
    (void)(MixAs<float>(from, to, fraction, result) || MixAs<Vector2>(from, to, fraction, result) ||
           MixAs<Vector3>(from, to, fraction, result) || MixAs<Color>(from, to, fraction, result));
    return result;
}

/// The target itself, or the first component of a scene object that has the property.
Object* HolderOf(Object* target, const std::string& property) {
    // The target comes first, so its own property wins over a component's of the same name.
    std::vector<Object*> candidates{target};
    if (const auto* object = dynamic_cast<SceneObject*>(target)) {
        std::ranges::copy(object->Components(), std::back_inserter(candidates));
    }
    const auto holder = std::ranges::find_if(
        candidates, [&](Object* each) { return Property(each, property).CanWrite(); });
    if (holder == candidates.end()) {
        throw DataError(fmt::format("there is no writable property \"{}\"", property));
    }
    return *holder;
}

}

void PropertyTrack::Capture() {
    _captured = Property(_target, _property).Get();
}

void PropertyTrack::Apply(float time, float weight) const {
    if (_keys.empty()) {
        return;
    }
    const Value value = ValueAt(time);
    // A type that cannot be mixed gives an empty value here, so it switches at once, even at a low
    // weight.
    const Value blended = weight < 1 ? Mix(_captured, value, weight) : Value();
    Property(_target, _property).Set(blended ? blended : value);
}

Value PropertyTrack::ValueAt(float time) const {
    // This finds the first key later than the time, so a key exactly at the time already counts as
    // reached. Before the first key its value holds, and after the last key that one's.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin() || next == _keys.end()) {
        return next == _keys.begin() ? next->value : _keys.back().value;
    }
    const Key& last = *std::prev(next);
    // The divisor is above zero even when keys share a time, since last is not after the time and
    // next is. Keys at 1 and 3 give 0.25 at 1.5.
    const float fraction = (time - last.time) / (next->time - last.time);
    const Value mixed =
        Mix(last.value, next->value, _linear ? fraction : glm::smoothstep(0.0f, 1.0f, fraction));
    return mixed ? mixed : last.value;
}

void PropertyTrack::Read(PropertyTrack& track, const Json& json, ValueReader& reader) {
    // The keys wait here because their type depends on the target and property, which may follow
    // them in the file.
    Json::Array keys;
    reader.ReadMember(track, "To", ".");
    for (const auto& [name, value] : json.AsObject()) {
        if (name == "Keys") {
            keys = value.AsArray();
        } else if (name == "Value") {
            keys = {Json(Json::Array{0, value})};
        } else {
            reader.ReadMember(track, name, value);
        }
    }

    track._target = HolderOf(track._target, track._property);
    for (const Json& key : keys) {
        if (key.AsArray().size() != 2) {
            throw DataError("a key is [seconds, value]");
        }
        const Value value(Property(track._target, track._property).ValueType());
        if (value.GetType().kind == TypeKind::Handle) {
            throw DataError("a reference cannot be animated");
        }
        reader.Read(value.GetType(), value.Address(), key.AsArray()[1]);
        track._keys.push_back({key.AsArray()[0].AsFloat(), value});
    }
    // A stable sort keeps keys of equal time in file order, so the later one takes effect from
    // that time on.
    std::ranges::stable_sort(track._keys, {}, &Key::time);
}

void PropertyTrack::Describe(TypeBuilder<PropertyTrack>& type) {
    type.Field("To", &PropertyTrack::_target)
        .Field("Property", &PropertyTrack::_property)
        .Field("Linear", &PropertyTrack::_linear)
        .Reader(&Read);
}

}
