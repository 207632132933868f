/*
 * Builds, calls, compares and hashes listeners whose argument types are erased. Call checks that
 * the receiver is alive, then hands the listener to its thunk, which knows the real types.
 */
#include "platform/base/Callback.h"

#include <string_view>

namespace orvanta::platform {

Listener::Listener(Object* receiver, Thunk thunk, std::shared_ptr<void> closure)
    : _receiver(receiver),
      _alive(receiver ? receiver->AliveFlag() : nullptr),
      _thunk(thunk),
      _closure(std::move(closure)) {}

void Listener::Call(Arguments arguments) const {
    if (!*this) {
        return;
    }
    // A closure may drop the listener that holds it while it runs.
    const std::shared_ptr<void> keep = _closure;
    _thunk(*this, arguments);
}

bool Listener::operator==(const Listener& other) const {
    return _alive == other._alive && _function == other._function && _closure == other._closure;
}

// Hashes the same three parts that equality compares, so equal listeners hash alike; a part added
// to one must be added to the other.
std::size_t Listener::Hash() const {
    const std::string_view function(reinterpret_cast<const char*>(_function.data()),
                                    _function.size());
    std::size_t hash = std::hash<std::string_view>()(function);
    for (const void* part :
         {static_cast<const void*>(_alive.get()), static_cast<const void*>(_closure.get())}) {
        hash ^= std::hash<const void*>()(part) + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    }
    return hash;
}

}
