/*
 * Names a listener's parts for messages, finding the method by comparing its stored function with
 * those of the handlers described for the receiver's type.
 */
#include "platform/reflect/ListenerNames.h"

#include "platform/reflect/TypeRegistry.h"

namespace orvanta::platform {
namespace {

struct Inspector : Listener {
    // Asks for the function in the type that Method stores, so the two can be compared directly.
    static auto FunctionOf(const Listener& listener) {
        return StoredFunction<decltype(Method::function)>(listener);
    }
};

}

std::string MethodNameOf(const Listener& listener) {
    if (const Object* receiver = listener.Receiver()) {
        for (const Method& handler : TypeRegistry::Instance().Of(*receiver).handlers) {
            if (handler.function == Inspector::FunctionOf(listener)) {
                return handler.name;
            }
        }
    }
    return "(unnamed)";
}

std::string ReceiverNameOf(const Listener& listener) {
    return listener.Receiver() ? listener.Receiver()->ToString() : "null";
}

}
