#pragma once

#include "platform/base/Object.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace orvanta {

namespace platform {

/// A callback with its argument types erased; arguments travel as an array of their addresses.
class Listener : public Counted<Listener> {
public:
    using Arguments = const void* const*;
    using Thunk = void (*)(const Listener&, Arguments);

    Listener() = default;
    Listener(Object* receiver, Thunk thunk, std::shared_ptr<void> closure = nullptr);

    /// False when empty or when the receiver has been destroyed.
    explicit operator bool() const { return _thunk && (!_alive || *_alive); }
    /// Does nothing when the listener is empty or its receiver has been destroyed.
    void Call(Arguments arguments) const;

    Object* Receiver() const { return *this ? _receiver : nullptr; }
    void* Closure() const { return _closure.get(); }

    /// Equal for the same method of the same receiver, and for copies of one closure.
    bool operator==(const Listener& other) const;
    /// The same for equal listeners.
    std::size_t Hash() const;

protected:
    template <class Function>
    void StoreFunction(Function function) {
        static_assert(sizeof function <= sizeof _function);
        std::memcpy(_function.data(), &function, sizeof function);
    }

    template <class Function>
    static Function StoredFunction(const Listener& listener) {
        Function function;
        std::memcpy(&function, listener._function.data(), sizeof function);
        return function;
    }

private:
    Object* _receiver = nullptr;
    std::shared_ptr<const bool> _alive;
    Thunk _thunk = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _function{};
    std::shared_ptr<void> _closure;
};

}

/// One listener: a method of a weakly held receiver, a closure that lasts as long as its owner, or
/// a plain function. It may take all of the arguments or none.
template <class... Args>
class Callback : public platform::Listener {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<platform::Object> Receiver, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Receiver* receiver, Method method)
        : Listener(receiver, [](const Listener& self, Arguments arguments) {
              Apply(StoredFunction<Method>(self), arguments,
                    static_cast<Receiver*>(self.Receiver()));
          }) {
        StoreFunction(method);
    }

    /// With a null owner the closure is always called.
    template <class Function>
    requires std::is_class_v<Function> Callback(platform::Object* owner, Function function)
        : Listener(
              owner,
              [](const Listener& self, Arguments arguments) {
                  Apply(*static_cast<Function*>(self.Closure()), arguments);
              },
              std::make_shared<Function>(std::move(function))) {}

    template <class Result, class... Parameters>
    Callback(Result (*function)(Parameters...))
        : Listener(nullptr, [](const Listener& self, Arguments arguments) {
              Apply(StoredFunction<decltype(function)>(self), arguments);
          }) {
        StoreFunction(function);
    }

    void operator()(const Args&... args) const {
        const void* arguments[] = {std::addressof(args)..., nullptr};
        Call(arguments);
    }

private:
    // Reference arguments stay writable; all others are handed on as constants.
    template <class Arg>
    static const Arg& Unpack(const void* address) {
        return *static_cast<std::remove_reference_t<Arg>*>(const_cast<void*>(address));
    }

    template <class Function, class... Bound>
    static void Apply(Function&& function, [[maybe_unused]] Arguments arguments, Bound... bound) {
        if constexpr (std::is_invocable_v<Function, Bound..., const Args&...>) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                std::invoke(function, bound..., Unpack<Args>(arguments[I])...);
            }
            (std::index_sequence_for<Args...>{});
        } else {
            static_assert(std::is_invocable_v<Function, Bound...>,
                          "A listener takes the event's arguments or none");
            std::invoke(function, bound...);
        }
    }
};

}
