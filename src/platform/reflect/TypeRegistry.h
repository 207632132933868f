#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Component.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace orvanta::platform {

/// The classes that files can name, and that can be made by name.
class TypeRegistry {
public:
    /// The registry of the running app.
    static TypeRegistry& Instance();

    /// Registers a component, an asset, or any other Object whose properties are found by name.
    /// The name is the class's own unless one is given, as an alias of a template needs.
    template <class T>
    TypeRegistry& Add(std::string_view name = {}) {
        Entry entry{&TypeOf<T>()};
        if constexpr (std::derived_from<T, Component> && std::default_initializable<T>) {
            entry.makeComponent = &MakeComponent<T>;
        } else if constexpr (std::derived_from<T, Asset> && std::default_initializable<T>) {
            entry.makeAsset = []() -> Shared<Asset> { return MakeShared<T>(); };
        }
        Add(name, typeid(T), entry);
        return *this;
    }

    /// Null for an unknown name.
    const Type* Find(std::string_view name) const;
    /// Throws DataError for an unknown name.
    const Type& Get(std::string_view name) const;
    /// The object's class, or the nearest registered class that it derives from.
    const Type& Of(const Object& object) const;
    /// The name that a type was first registered under.
    std::string NameOf(const Type& type) const;
    /// Every type by the name it was first registered under, in the order of the names.
    std::vector<const Type*> Types() const;

    /// Null for a type that is no component or cannot be made.
    ComponentFactory ComponentFactoryOf(const Type& type) const;
    /// Null for a type that is no asset or cannot be made.
    Shared<Asset> MakeAsset(const Type& type) const;

private:
    struct Entry {
        const Type* type = nullptr;
        ComponentFactory makeComponent = nullptr;
        Shared<Asset> (*makeAsset)() = nullptr;
        std::string name;
    };

    void Add(std::string_view name, const std::type_info& id, Entry entry);

    std::map<std::string, const Type*, std::less<>> _byName;
    std::unordered_map<const Type*, Entry> _entries;
    mutable std::unordered_map<std::type_index, const Type*> _byClass;
};

}
