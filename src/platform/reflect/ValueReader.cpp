/*
 * Fills values whose types are known only at run time by walking the type description and the JSON
 * together. Read switches on the kind, and lists, optionals and class members lead back into it,
 * so nested data is handled by recursion. Two pieces of state follow the descent, the object being
 * filled and the path of member names, and both are put back on the way out, also when an error is
 * thrown. Each level adds its place to a DataError as it unwinds.
 */
#include "platform/reflect/ValueReader.h"

#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/AssetSource.h"

#include <fmt/format.h>

namespace orvanta::platform {

namespace {

// An Enum may be given by entry name or by number; either way fromInteger decides last whether the
// type takes it.
void ReadWhole(const Type& type, void* value, const Json& json) {
    std::optional<std::int64_t> number;
    if (type.kind == TypeKind::Enum && json.IsText()) {
        number = ParseEnum(type.enumEntries(), json.AsText());
    } else {
        number = json.AsInteger();
    }
    if (!number || !type.fromInteger(value, *number)) {
        throw DataError(fmt::format("{} is no value of {}", json.Dump(), type.name));
    }
}

}

void ValueReader::Read(const Type& type, void* value, const Json& json) {
    // The null cases come before the switch, and those for Optional and Handle before the mode is
    // looked at: null clears these two in both modes, while in Lenient any other value stays as it
    // was.
    if (json.IsNull() && type.kind == TypeKind::Optional) {
        return type.resize(value, 0);
    }
    if (json.IsNull() && type.kind == TypeKind::Handle) {
        return type.setObject(value, nullptr);
    }
    if (json.IsNull() && _mode == Mode::Lenient) {
        return;
    }

    switch (type.kind) {
        case TypeKind::Bool:
            *static_cast<bool*>(value) = json.AsBool();
            break;
        case TypeKind::Integer:
        case TypeKind::Enum:
            ReadWhole(type, value, json);
            break;
        case TypeKind::Real:
            SetReal(type, value, json.AsDouble());
            break;
        case TypeKind::Text:
            *static_cast<std::string*>(value) = json.AsText();
            break;
        case TypeKind::Optional:
            // An element that is already there is read over in place, so a class in it keeps the
            // fields that the JSON leaves out.
            if (type.count(value) == 0) {
                type.resize(value, 1);
            }
            Read(type.element(), type.at(value, 0), json);
            break;
        case TypeKind::List:
            ReadList(type, value, json);
            break;
        case TypeKind::Handle:
            ReadHandle(type, value, json);
            break;
        case TypeKind::Event:
            ReadEvent(type, value, json);
            break;
        case TypeKind::Class:
            ReadClass(type, value, json);
            break;
        case TypeKind::Opaque:
            throw DataError(type.name + " cannot be written in a file");
    }
}

void ValueReader::ReadMember(const Type& type, void* self, std::string_view name,
                             const Json& json) {
    const Member* member = type.FindMember(name);
    if (!member || !member->CanWrite()) {
        if (_mode == Mode::Strict) {
            throw DataError(
                fmt::format("{} has no field or writable property \"{}\"", type.name, name));
        }
        return;
    }
    _readMembers.push_back(name);
    // Pops the name on every way out, so that an exception leaves the path right for the next
    // read.
    const struct Leaving {
        std::vector<std::string_view>& names;
        ~Leaving() { names.pop_back(); }
    } leaving{_readMembers};
    const auto clamp = [&](const Type& read, void* value) {
        // The path holds member names only: for "size" in the third item of "items" it is
        // "items.size", whereas an error there reads "items: [2]: size: ...".
        ClampIntoRange(member->range, read, value, _readObject,
                       fmt::format("{}", fmt::join(_readMembers, ".")));
    };
    At(name, [&] {
        if (member->IsField()) {
            Read(member->type(), member->Address(self), json);
            return clamp(member->type(), member->Address(self));
        }
        // A property has no address to read into, so a temporary that starts from the type's
        // default is filled and clamped before the setter gets it.
        const Value value(WrittenType(*member));
        Read(value.GetType(), value.Address(), json);
        clamp(value.GetType(), value.Address());
        SetMember(*member, self, value.GetType(), value.Address(), _readObject);
    });
}

Shared<Asset> ValueReader::ReadAsset(const Type& expected, const Json& json) {
    const TypeRegistry& types = TypeRegistry::Instance();
    const Json* typeName = json.Find("type");
    const Type& type = typeName ? types.Get(typeName->AsText()) : expected;
    Shared<Asset> asset = types.MakeAsset(type);
    if (!asset || !expected.IsInstance(asset)) {
        throw DataError(fmt::format("a {} cannot be made here; expected a kind of {}", type.name,
                                    expected.name));
    }

    // "type" is taken out of a copy, since Strict would refuse it as an unknown member.
    Json fields = json;
    std::erase_if(fields.AsObject(), [](const auto& member) { return member.first == "type"; });
    ReadClass(type, type.fromObject(asset), fields);
    // Runs once the fields are set; assets nested in them have been through it already.
    asset->Loaded();
    _madeAssets.push_back(asset);
    return asset;
}

AssetSource& ValueReader::Source() const {
    return _source ? *_source : AssetSource::Packaged();
}

void ValueReader::ReadHandle(const Type& type, void* handle, const Json& json) {
    const Type& expected = type.element();
    // Text is a path to load; anything else describes an asset to make in place. Read has dealt
    // with null before this.
    type.setObject(handle, json.IsText() ? Source().LoadOrThrow(expected, json.AsText())
                                         : ReadAsset(expected, json));
}

void ValueReader::ReadEvent(const Type&, void*, const Json&) {
    throw DataError("events can be wired only in scenes and templates");
}

void ValueReader::ReadClass(const Type& type, void* self, const Json& json) {
    struct Reading {
        Object*& current;
        Object* outer;
        ~Reading() { current = outer; }
    };
    const Reading reading{_readObject, _readObject};
    // A class without toObject leaves the enclosing object current, so clamping inside a plain
    // record is given the object around it.
    if (type.toObject) {
        _readObject = type.toObject(self);
    }
    // A type's own reader replaces the loop below, and gets this reader to hand members back to
    // ReadMember.
    if (type.reader) {
        const void* arguments[] = {&json, this};
        return type.reader.Call(self, arguments);
    }
    for (const auto& [name, value] : json.AsObject()) {
        ReadMember(type, self, name, value);
    }
}

void ValueReader::ReadList(const Type& type, void* list, const Json& json) {
    const Json::Array& items = json.AsArray();
    // A list that can be resized takes the JSON's length; one that cannot must match it, so 3
    // items for 4 places throw.
    if (type.resize) {
        type.resize(list, items.size());
    }
    if (type.count(list) != items.size()) {
        throw DataError(fmt::format("expected a list of {} values", type.count(list)));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        At(fmt::format("[{}]", i), [&] { Read(type.element(), type.at(list, i), items[i]); });
    }
}

}
