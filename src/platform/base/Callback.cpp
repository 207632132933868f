#include "platform/base/Callback.h"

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

}
