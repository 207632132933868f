#pragma once

#include "platform/base/Object.h"

#include <concepts>
#include <memory>
#include <stdexcept>

namespace orvanta {

namespace platform {

[[noreturn]] inline void ThrowAbsent() {
    throw std::logic_error("A reference was used that is empty or whose object was destroyed");
}

}

/// A weak handle to an Object. It converts to a plain pointer, which is null once the object has
/// been destroyed. Going through an absent handle throws. T may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _alive(object ? object->AliveFlag() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : _object(other.Get()), _alive(other._alive) {}

    T* Get() const { return _alive && *_alive ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) {
            platform::ThrowAbsent();
        }
        return *_object;
    }

    /// True when nothing was ever assigned; false for a handle whose object was destroyed.
    bool IsEmpty() const { return !_alive; }

private:
    template <class U>
    friend class Ref;

    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

}
