/*
 * Joins a burst of changes into one write. StoreDelayed restarts the wait, and _storePending tells
 * whether a write is still owed. The routine, a switch-off and the release of the module all end
 * in StorePending, and the first to get there does the write.
 */
#include "content_framework/preferences/DelayedPreferenceSetting.h"

#include "content_framework/preferences/PreferenceManager.h"
#include "content_framework/preferences/PreferenceModule.h"
#include "core/components/RoutineHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <utility>

namespace orvanta {

void DelayedPreferenceSetting::StoreDelayed(float delay) {
    _storePending = true;
    // Each change starts the wait anew: with a delay of 1, changes at 0 and 0.6 seconds give one
    // write at about 1.6.
    _storing.Stop();
    _storing = RoutineHelper::StartRoutine(this, StoreAfter(delay), true);
}

void DelayedPreferenceSetting::Deactivated() {
    if (!Owner().IsActiveInHierarchy()) {
        _storing.Stop();
        StorePending();
    }
}

void DelayedPreferenceSetting::AdoptModule(std::shared_ptr<PreferenceModule> module) {
    ReleaseModule();
    _ownModule = std::move(module);
    if (auto* manager = PreferenceManager::Instance()) {
        manager->AddModule(_ownModule);
    }
}

void DelayedPreferenceSetting::ReleaseModule() {
    if (!_ownModule) {
        return;
    }
    _storing.Stop();
    // The waiting write needs the module, so it comes before the reset.
    StorePending();
    _ownModule->ValuesChanged().RemoveAll(this);
    if (auto* manager = PreferenceManager::InstanceQuery()) {
        manager->RemoveModule(_ownModule.get());
    }
    _ownModule.reset();
}

Routine DelayedPreferenceSetting::StoreAfter(float delay) {
    co_await Seconds(delay);
    StorePending();
}

void DelayedPreferenceSetting::StorePending() {
    // The flag is cleared before the write, so a second call does nothing.
    if (std::exchange(_storePending, false) && _ownModule) {
        _ownModule->StorePreferences();
    }
}

void DelayedPreferenceSetting::Describe(platform::TypeBuilder<DelayedPreferenceSetting>& type) {
    type.Base<PreferenceSetting>().Field("_storeDelaySeconds",
                                         &DelayedPreferenceSetting::_storeDelaySeconds);
}

}
