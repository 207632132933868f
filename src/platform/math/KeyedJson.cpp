// The forms that curves and gradients have in files.

#include "platform/math/Curve.h"
#include "platform/math/Gradient.h"
#include "platform/reflect/ValueReader.h"

namespace orvanta::platform {
namespace {

// The two-number form leaves both tangents at their default of 0.
CurveKey ReadCurveKey(const Json& json) {
    const Json::Array& numbers = json.AsArray();
    if (numbers.size() == 2) {
        return {numbers[0].AsFloat(), numbers[1].AsFloat()};
    }
    if (numbers.size() != 4) {
        throw DataError("a curve key is [time, value] or [time, value, in, out]");
    }
    return {numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat(), numbers[3].AsFloat()};
}

void ReadCurve(Curve& curve, const Json& json, ValueReader&) {
    if (json == Json("linear")) {
        curve = Curve::Linear(0, 0, 1, 1);
        return;
    }
    if (json == Json("easeInOut")) {
        curve = Curve::EaseInOut(0, 0, 1, 1);
        return;
    }
    const Json* straightKeys = json.Find("linear");
    if (!straightKeys && !json.IsArray()) {
        throw DataError(R"(a curve is "linear", "easeInOut", a list of keys or {"linear": keys})");
    }
    // Without this, the new keys would be merged into those that the curve already holds.
    curve.Clear();
    for (const Json& key : (straightKeys ? *straightKeys : json).AsArray()) {
        // AddKey puts the key in its place by time and drops it when an earlier one has the same
        // time.
        curve.AddKey(ReadCurveKey(key));
    }
    if (straightKeys) {
        // Runs after the loop, since a key added later could come between two that were already
        // joined.
        curve.Straighten();
    }
}

Json WriteCurve(const Curve& curve) {
    Json::Array keys;
    for (const CurveKey& key : curve.Keys()) {
        // The output is a plain list even for a curve read by name; the tangents carry its shape.
        keys.emplace_back(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    }
    return keys;
}

void ReadGradient(Gradient& gradient, const Json& json, ValueReader& reader) {
    std::vector<GradientKey> keys;
    for (const Json& key : json.AsArray()) {
        const Json::Array& parts = key.AsArray();
        if (parts.size() != 2) {
            throw DataError("a gradient key is [time, colour]");
        }
        // The colour goes through the reader, so it takes whatever forms the reader accepts for a
        // Color.
        keys.push_back({parts[0].AsFloat(), reader.Read<Color>(parts[1])});
    }
    // The keys are collected aside, so a bad one throws before the gradient changes. The
    // constructor sorts them.
    gradient = Gradient(std::move(keys));
}

}

void Curve::Describe(TypeBuilder<Curve>& type) {
    type.Reader(&ReadCurve).Writer(&WriteCurve);
}

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Reader(&ReadGradient);
}

}
