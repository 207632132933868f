/*
 * Keeps three maps over the registered types: by name, by C++ class, and by Type with the
 * factories. Add fills all three, and Of also uses the class map to remember what it worked out
 * for classes that were not registered.
 */
#include "platform/reflect/TypeRegistry.h"

#include "platform/base/RuntimeLocal.h"

#include <fmt/format.h>

namespace orvanta::platform {

namespace {

int DepthOf(const Type& type) {
    return type.base ? DepthOf(*type.base) + 1 : 0;
}

}

TypeRegistry& TypeRegistry::Instance() {
    return RuntimeLocal<TypeRegistry>();
}

const Type* TypeRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found != _byName.end() ? found->second : nullptr;
}

const Type& TypeRegistry::Get(std::string_view name) const {
    const Type* type = Find(name);
    if (!type) {
        throw DataError(fmt::format("unknown type \"{}\"", name));
    }
    return *type;
}

const Type& TypeRegistry::Of(const Object& object) const {
    const Type*& nearest = _byClass[typeid(object)];
    if (nearest) {
        return *nearest;
    }
    // Searches the base chains of all entries for the deepest type that fits the object; a match
    // at depth 2 beats one at depth 1. The answer is kept, so a class has to be registered before
    // Of first meets an object derived from it.
    nearest = &TypeOf<Object>();
    for (const auto& [registered, entry] : _entries) {
        for (const Type* type = registered; type; type = type->base) {
            if (DepthOf(*type) > DepthOf(*nearest) && type->IsInstance(&object)) {
                nearest = type;
            }
        }
    }
    return *nearest;
}

std::string TypeRegistry::NameOf(const Type& type) const {
    const auto found = _entries.find(&type);
    return found != _entries.end() ? found->second.name : type.name;
}

std::vector<const Type*> TypeRegistry::Types() const {
    std::vector<const Type*> types;
    for (const auto& [name, type] : _byName) {
        // Skips aliases: a type added as Door and then as Gate is listed once, as Door.
        if (NameOf(*type) == name) {
            types.push_back(type);
        }
    }
    return types;
}

ComponentFactory TypeRegistry::ComponentFactoryOf(const Type& type) const {
    const auto found = _entries.find(&type);
    return found != _entries.end() ? found->second.makeComponent : nullptr;
}

Shared<Asset> TypeRegistry::MakeAsset(const Type& type) const {
    const auto found = _entries.find(&type);
    return found != _entries.end() && found->second.makeAsset ? found->second.makeAsset() : nullptr;
}

void TypeRegistry::Add(std::string_view name, const std::type_info& id, Entry entry) {
    entry.name = name.empty() ? entry.type->name : name;
    // The same name for another type throws before the other two maps change.
    if (_byName.emplace(entry.name, entry.type).first->second != entry.type) {
        throw std::logic_error("Two types are registered as " + entry.name);
    }
    _byClass[id] = entry.type;
    // Does nothing for a type added before, which therefore keeps its first name.
    _entries.emplace(entry.type, std::move(entry));
}

}
