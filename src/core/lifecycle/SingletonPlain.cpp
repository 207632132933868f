/*
 * Creates an instance on first request and keeps it in its slot, where the storage owns it and the
 * plain pointer answers requests. Cleaning up clears the pointer while the storage keeps the
 * object alive.
 */
#include "core/lifecycle/SingletonPlain.h"

#include "core/lifecycle/HelperComponent.h"
#include "platform/base/Log.h"

namespace orvanta {

SingletonPlainBase* SingletonPlainBase::Obtain(Slot& slot, Factory make) {
    if (!HelperComponent::Instance()) {
        slot.instance = nullptr;
        return nullptr;
    }
    if (HelperComponent::ApplicationIsQuitting()) {
        // While quitting nothing is made: the caller gets what the slot still holds, null after
        // the clean-up.
        return slot.instance;
    }

    const std::lock_guard lock(slot.lock);
    if (!slot.instance) {
        std::unique_ptr<SingletonPlainBase> made = make();
        // Set before the custom step, since Cleanup reaches the pointer through it.
        made->_slot = &slot;
        made->CtorCustom();
        slot.storage = std::move(made);
        slot.instance = slot.storage.get();
        Log::Info("[SingletonPlain] An instance of {} has been created",
                  slot.instance->ClassName());
    }
    return slot.instance;
}

void SingletonPlainBase::RegisterCleanup() {
    if (HelperComponent* hub = HelperComponent::Instance()) {
        hub->ApplicationQuitEvent().Add(this, &SingletonPlainBase::Cleanup);
    }
}

void SingletonPlainBase::Cleanup() {
    if (_slot) {
        _slot->instance = nullptr;
    }
    Log::Info("[SingletonPlain.Cleanup] {}", ClassName());
}

}
