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

/// What a walk through content's references remembers while the outermost of its nested calls
/// runs, so that a node that many others name, each perhaps twice, is worked out once: a graph
/// costs what it holds, not what it would hold unfolded as a tree. The memo is emptied when the
/// outermost scope ends. `Walk` tells the walks apart.
template <class Walk, class Memo>
class WalkMemo {
public:
    WalkMemo() : _now(RuntimeLocal<Now>()) { ++_now.depth; }
    ~WalkMemo() {
        if (--_now.depth == 0) {
            _now.memo = Memo();
        }
    }
    WalkMemo(const WalkMemo&) = delete;
    WalkMemo& operator=(const WalkMemo&) = delete;

    Memo& operator*() { return _now.memo; }
    Memo* operator->() { return &_now.memo; }

private:
    struct Now {
        int depth = 0;
        Memo memo;
    };
    Now& _now;
};

}
