// The form that a curve has in files.

#include "platform/math/Curve.h"
#include "platform/reflect/ValueReader.h"

namespace orvanta::platform {
namespace {

// With two numbers both tangents stay 0, so the curve is level at that key.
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
    curve.Clear();
    // Keys may come in any order, since AddKey sorts them in. Its result is ignored: of two keys
    // with the same time the first one stays.
    for (const Json& key : (straightKeys ? *straightKeys : json).AsArray()) {
        curve.AddKey(ReadCurveKey(key));
    }
    if (straightKeys) {
        // Has to wait for the last key, because each slope depends on the final neighbours. It
        // replaces tangents given between the keys.
        curve.Straighten();
    }
}

Json WriteCurve(const Curve& curve) {
    Json::Array keys;
    for (const CurveKey& key : curve.Keys()) {
        // All four numbers are written, so straight lines survive as tangents and need no "linear"
        // form.
        keys.emplace_back(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    }
    return keys;
}

}

void Curve::Describe(TypeBuilder<Curve>& type) {
    type.Reader(&ReadCurve).Writer(&WriteCurve);
}

}
