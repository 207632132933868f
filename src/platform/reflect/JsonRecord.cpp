/*
 * Turns a described value into JSON by walking its Type. ToJson picks the form by kind, and
 * ClassToJson and ElementsToJson call it again for fields and elements, so nested values are
 * written from the outside in.
 */
#include "platform/reflect/JsonRecord.h"

#include "platform/reflect/Value.h"

namespace orvanta::platform {

namespace {

Json ClassToJson(const Type& type, const void* value) {
    Json json = Json::Members();
    // A type's own writer takes precedence over its members.
    if (type.writer) {
        type.writer.Call(const_cast<void*>(value), nullptr, &json);
        return json;
    }
    for (const Member& member : type.members) {
        // Properties have no address to read from and are left out.
        if (member.IsField()) {
            json.Set(member.name, ToJson(member.type(), member.Address(value)));
        }
    }
    return json;
}

Json::Array ElementsToJson(const Type& type, const void* value) {
    Json::Array items;
    for (std::size_t i = 0; i < type.count(value); ++i) {
        items.push_back(ToJson(type.element(), type.at(const_cast<void*>(value), i)));
    }
    return items;
}

}

Json ToJson(const Type& type, const void* value) {
    switch (type.kind) {
        case TypeKind::Bool:
            return *static_cast<const bool*>(value);
        case TypeKind::Integer:
        case TypeKind::Enum:
            return type.toInteger(value);
        case TypeKind::Real:
            // A float is not widened first, since 0.1f as a double is about 0.100000001.
            return type.size == sizeof(float) ? Json(*static_cast<const float*>(value))
                                              : Json(GetReal(type, value));
        case TypeKind::Text:
            return *static_cast<const std::string*>(value);
        case TypeKind::Optional:
            // An optional is read like a list that holds one element or none.
            return type.count(value) > 0 ? ElementsToJson(type, value).front() : Json();
        case TypeKind::List:
            return ElementsToJson(type, value);
        case TypeKind::Handle:
            // Objects are written as their text and not followed, so two that refer to each other
            // cause no endless recursion.
            return type.toObject(value) ? Json(type.toObject(value)->ToString()) : Json();
        case TypeKind::Class:
            return ClassToJson(type, value);
        case TypeKind::Event:
        case TypeKind::Opaque:
            break;
    }
    return {};
}

}
