/*
 * Gives property names small integer ids and keeps values in a list searched by id. The name table
 * is shared by the whole process and only grows, so an id stays valid once made. Set replaces the
 * value of a known id, and getters fall back to a default when nothing fits.
 */
#include "platform/render/material/PropertyBlock.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"

#include <map>

namespace orvanta::platform {

namespace {

/// Outlives any runtime, since ids are kept in constants.
struct NameTable {
    std::map<std::string, int, std::less<>> ids;
    // Indexed by id. The pointers stay good because a std::map does not move its keys when it
    // grows.
    std::vector<const std::string*> names;
};

NameTable& Names() {
    static NameTable table;
    return table;
}

// Falls back both when there is no value and when it holds another type.
template <class T>
T ValueOr(const PropertyValue* value, T fallback) {
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

}

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Names();
    auto found = table.ids.find(name);
    if (found == table.ids.end()) {
        // The next free index becomes the id: 0 for the first name, then 1.
        found = table.ids.emplace(name, static_cast<int>(table.names.size())).first;
        table.names.push_back(&found->first);
    }
    _value = found->second;
}

const std::string& PropertyId::Name() const {
    return *Names().names.at(_value);
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::first);
    return found == _entries.end() ? nullptr : &found->second;
}

void PropertyBlock::Set(PropertyId id, PropertyValue value) {
    const auto found = std::ranges::find(_entries, id, &Entry::first);
    if (found == _entries.end()) {
        _entries.emplace_back(id, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

int PropertyBlock::GetInt(PropertyId id) const {
    // Drops the fraction, so 2.9 reads as 2.
    return TruncateToInt(GetFloat(id));
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    return ValueOr(Find(id), Vector4(0));
}

Texture* PropertyBlock::GetTexture(PropertyId id) const {
    return ValueOr(Find(id), Shared<Texture>());
}

void DataBuffer::Describe(TypeBuilder<DataBuffer>& type) {
    type.Field("Values", &DataBuffer::values);
}

}
