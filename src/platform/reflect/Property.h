#pragma once

#include "platform/reflect/Value.h"

namespace orvanta::platform {

/// A described field or property of one object, found by its name.
class Property {
public:
    Property() = default;
    /// Reads as false when the object has no such member.
    Property(Object* object, std::string_view name);

    /// False too once the object has been destroyed.
    explicit operator bool() const { return _member && _object; }

    const Type& ValueType() const { return _member->type(); }
    bool CanWrite() const { return *this && _member->CanWrite(); }
    template <class T>
    bool Holds() const {
        return *this && &ValueType() == &TypeOf<T>();
    }

    /// An empty value once the object is gone.
    Value Get() const;
    /// Does nothing once the object is gone. Throws DataError for a value that does not convert.
    void Set(const Value& value) const { Set(value.GetType(), value.Address()); }

    /// The default value when the object is gone or the member is of another type.
    template <class T>
    T Get() const {
        return Holds<T>() ? *Get().template As<T>() : T();
    }
    template <class T>
    void Set(const T& value) const {
        Set(TypeOf<T>(), &value);
    }

private:
    void Set(const Type& type, const void* value) const;

    Ref<Object> _object;
    void* _self = nullptr;
    const Member* _member = nullptr;
};

/// What the setter takes, or else the type of the field.
const Type& WrittenType(const Member& member);
/// Reads a member of the described class at `self`.
Value GetMember(const Member& member, void* self);
/// Writes it, through its setter if it has one. A number out of the member's range is clamped,
/// with an error that names the owner.
void SetMember(const Member& member, void* self, const Type& type, const void* value,
               const Object* owner = nullptr);
/// Calls a handler of the described class at `self`, with its numbers clamped into its range.
void CallHandler(const Method& handler, void* self, Listener::Arguments arguments,
                 const Object* owner = nullptr);

/// Clamps the number of the type at `value`, or each number of a list or an optional, into the
/// range, with one error that names the owner and `what` it is unless `tell` is false; false when
/// all were in it.
bool ClampIntoRange(const std::optional<NumberRange>& range, const Type& type, void* value,
                    const Object* owner, std::string_view what, bool tell = true);

}
