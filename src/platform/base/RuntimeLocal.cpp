#include "platform/base/RuntimeLocal.h"

#include <vector>

namespace orvanta::platform {

namespace {

struct Entry {
    std::shared_ptr<void> value;
    void** slot;
};

struct Entries {
    std::vector<Entry> list;

    ~Entries() { Reset(); }

    // A destructor may ask for a local that is gone already, which makes it anew; hence the loop.
    void Reset() {
        while (!list.empty()) {
            Entry entry = std::move(list.back());
            list.pop_back();
            entry.value.reset();
            *entry.slot = nullptr;
        }
    }
};

Entries& AllEntries() {
    static Entries entries;
    return entries;
}

}

void detail::KeepRuntimeLocal(std::shared_ptr<void> value, void** slot) {
    *slot = value.get();
    AllEntries().list.push_back({std::move(value), slot});
}

void ResetRuntimeLocals() {
    AllEntries().Reset();
}

}
