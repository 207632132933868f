#pragma once

#include <memory>

namespace orvanta::platform {

namespace detail {

void KeepRuntimeLocal(std::shared_ptr<void> value, void** slot);

}

/// The one T of the running app, made on first use. It takes the place of a mutable static: it is
/// destroyed with the Runtime, in reverse order of creation, so each test starts afresh.
/// The first use belongs on the main thread.
template <class T>
T& RuntimeLocal() {
    static void* slot = nullptr;
    if (!slot) {
        detail::KeepRuntimeLocal(std::make_shared<T>(), &slot);
    }
    return *static_cast<T*>(slot);
}

/// Destroys every RuntimeLocal. The Runtime does so when it ends.
void ResetRuntimeLocals();

}
