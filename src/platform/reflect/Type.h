#pragma once

#include "platform/base/Asset.h"
#include "platform/base/Enum.h"
#include "platform/base/Event.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvanta::platform {

class AssetSource;
class Json;
class ValueReader;
struct Type;

/// Types name each other through functions, so that they may do so in a circle.
using TypeGetter = const Type& (*)();

/// The values that content may give a number: one out of it is clamped into it, with an error.
struct NumberRange {
    double lowest = 0;
    double highest = 0;
};

/// A function of a described class, with its types erased.
struct Method {
    std::string name;
    std::vector<TypeGetter> parameters;
    /// From the start of the described class to the base that declared the method.
    std::ptrdiff_t selfOffset = 0;
    std::array<std::byte, 2 * sizeof(void*)> function{};
    void (*thunk)(const Method&, void* self, Listener::Arguments, void* result) = nullptr;
    /// For a handler, the range of each of its number parameters.
    std::optional<NumberRange> range;

    explicit operator bool() const { return thunk != nullptr; }
    void Call(void* self, Listener::Arguments arguments, void* result = nullptr) const {
        thunk(*this, static_cast<std::byte*>(self) + selfOffset, arguments, result);
    }
};

/// A field, which has an offset, or a property, which has a getter. Either may have a setter.
struct Member {
    std::string name;
    TypeGetter type = nullptr;
    std::optional<std::ptrdiff_t> offset;
    Method getter;
    Method setter;
    /// For a property whose getter gives a member by reference: gives that member's address.
    Method place;
    /// What a number, or each number of a list or an optional, may be.
    std::optional<NumberRange> range;

    bool IsField() const { return offset.has_value(); }
    bool CanWrite() const { return IsField() || setter; }
    void* Address(void* self) const { return static_cast<std::byte*>(self) + *offset; }
    const void* Address(const void* self) const { return Address(const_cast<void*>(self)); }
};

enum class TypeKind {
    /// Passes through events, but cannot be written in a file.
    Opaque,
    Bool,
    Integer,
    Real,
    Enum,
    Text,
    /// std::optional, or a smart pointer that owns a record.
    Optional,
    List,
    /// Ref, Shared or a plain pointer to an Object.
    Handle,
    Event,
    /// A record or an Object.
    Class,
};

/// What is known of a C++ type at run time; TypeOf<T>() gives it. The functions take addresses of
/// values of the type, and are null where they do not apply.
struct Type {
    std::string name;
    TypeKind kind = TypeKind::Opaque;

    std::size_t size = 0;
    void (*construct)(void*) = nullptr;
    void (*destruct)(void*) = nullptr;
    /// Only for types that are not copied piece by piece.
    void (*assign)(void* to, const void* from) = nullptr;

    // Integers and enums. Writing answers false for a number out of range.
    std::int64_t (*toInteger)(const void*) = nullptr;
    bool (*fromInteger)(void*, std::int64_t) = nullptr;
    std::span<const EnumEntry> (*enumEntries)() = nullptr;

    /// What an optional, a list or a handle holds.
    TypeGetter element = nullptr;
    // An optional counts as a list of at most one element.
    std::size_t (*count)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;
    /// Moves what a list or an owned record holds to the heap and leaves it empty; the elements
    /// keep their places. Null where elements live in the value itself.
    std::shared_ptr<void> (*takeOut)(void*) = nullptr;

    // Handles, and classes that derive from Object.
    Object* (*toObject)(const void*) = nullptr;
    void (*setObject)(void* handle, Object*) = nullptr;
    /// Null when the object is not of this class.
    void* (*fromObject)(Object*) = nullptr;

    std::vector<TypeGetter> payload;
    EventBase* (*toEvent)(void*) = nullptr;

    const Type* base = nullptr;
    /// Both include what the base has.
    std::vector<Member> members;
    std::vector<Method> handlers;
    /// Takes the place of reading member by member.
    Method reader;
    Method writer;
    Shared<Asset> (*loader)(AssetSource&, const std::string& path) = nullptr;

    bool IsA(const Type& other) const;
    bool IsInstance(const Object* object) const;
    const Member* FindMember(std::string_view memberName) const;
};

}
