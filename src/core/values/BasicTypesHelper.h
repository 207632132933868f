#pragma once

#include "platform/base/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

class BasicTypesHelper {
public:
    /// Takes a collection, or a pointer or optional that may hold one.
    template <class Collection>
    static bool NullOrEmpty(const Collection& collection) {
        if constexpr (requires { collection.empty(); }) {
            return collection.empty();
        } else {
            return !collection || collection->empty();
        }
    }

    template <class Collection>
    static bool NullOrEmptyGeneric(const Collection& collection) {
        return NullOrEmpty(collection);
    }

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    template <class Interface>
    static bool ImplementsInterface(const platform::Object* object) {
        return dynamic_cast<const Interface*>(object) != nullptr;
    }

    /// Lists who listens to the event, for diagnosis.
    static std::string DelegateListener(const platform::EventBase* callbacks);

    template <class... Args>
    static bool DelegateContainsListener(const Event<Args...>* callbacks,
                                         const typename Event<Args...>::CallbackType& callback) {
        return callbacks && callbacks->Contains(callback);
    }

    /// Starts a program, never through a shell. Answers its exit code when blocking and else 0;
    /// -1 for an empty command, -2 when it does not start, -3 on any other failure.
    static int RunProcess(const std::string& cmd, const std::vector<std::string>& args,
                          bool blocking);
};

}
