#pragma once

#include "platform/reflect/TypeBuilder.h"

#include <memory>

namespace orvanta::platform {

/// A value of a type that is known only at run time. Copies share the value.
class Value {
public:
    Value() = default;
    /// The type's default value. Throws DataError for a type that has none.
    explicit Value(const Type& type);

    template <class T>
    static Value Of(const T& value) {
        Value result(TypeOf<T>());
        *result.As<T>() = value;
        return result;
    }

    explicit operator bool() const { return _type != nullptr; }
    const Type& GetType() const { return *_type; }
    void* Address() const { return _data.get(); }

    /// Null when the value is of another type.
    template <class T>
    T* As() const {
        return _type == &TypeOf<T>() ? static_cast<T*>(_data.get()) : nullptr;
    }

private:
    const Type* _type = nullptr;
    std::shared_ptr<void> _data;
};

// For a type of the kind Real, which is float or double.
double GetReal(const Type& type, const void* value);
void SetReal(const Type& type, void* value, double number);

/// Stands in for the objects that handles name, while a copy is made.
using ObjectMapping = std::function<Object*(Object*)>;

/// Copies a value; of a class, the described fields, and of an event, its scene listeners.
void CopyValue(const Type& type, void* to, const void* from, const ObjectMapping& mapping = {});

/// While one lives, the lists and owned records that CopyValue writes over on this thread are kept
/// whole until ReleaseReplacedValues, so that a loop that was going through one when a listener
/// wrote over it goes on over what it had. For writes into objects that may be at work.
class KeepReplacedValues {
public:
    KeepReplacedValues();
    ~KeepReplacedValues();
    KeepReplacedValues(const KeepReplacedValues&) = delete;
    KeepReplacedValues& operator=(const KeepReplacedValues&) = delete;
};

/// While a KeepReplacedValues lives, keeps what a list or an owned record holds whole as
/// CopyValue would, and leaves an equal copy in its place: for a write through a setter, which
/// replaces it where CopyValue does not see.
void KeepReplacedValue(const Type& type, void* value);

/// Frees what the writes have replaced. The frame loop calls it between frames, where no loop is
/// under way; it does nothing while a write is.
void ReleaseReplacedValues();

/// How well a value of one type serves for another: 0 for the same type, more for a worse fit,
/// nothing when it does not.
std::optional<int> ConversionCost(const Type& from, const Type& to);

/// Converts between types that have a ConversionCost.
Value Convert(const Type& from, const void* value, const Type& to);

}
