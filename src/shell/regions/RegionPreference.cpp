/*
 * Remembers the chosen region and applies it again at the start. The module follows the manager's
 * changes and records the code of each region that becomes current, and the setting feeds the
 * recorded code into a region set. The module counts its listeners to know when it may stop
 * following.
 */
#include "shell/regions/RegionPreference.h"

#include "platform/reflect/TypeBuilder.h"
#include "shell/regions/Region.h"
#include "shell/regions/RegionManager.h"
#include "shell/regions/RegionSet.h"

namespace orvanta {

void PreferenceModuleRegion::RegisterRegionChanged() {
    if (auto* manager = RegionManager::Instance()) {
        manager->RegionChanged().AddOnce(this, &PreferenceModuleRegion::HandleRegionChanged);
    }
}

void PreferenceModuleRegion::UnregisterRegionChanged() {
    if (auto* manager = RegionManager::InstanceQuery()) {
        manager->RegionChanged().RemoveAll(this);
    }
}

void PreferenceModuleRegion::RegisterListener(platform::Component* listener) {
    if (listener) {
        AddListener(listener);
    }
}

void PreferenceModuleRegion::UnregisterListener(platform::Component* listener,
                                                bool unregisterRegionChange) {
    // The order of the conditions matters: the listener is removed whatever the flag says, and the
    // flag only decides about the region event. With two listeners, the first removal leaves one
    // and keeps the link, and the second leaves none and cuts it.
    if (listener && RemoveListener(listener) == 0 && unregisterRegionChange) {
        UnregisterRegionChanged();
    }
}

void PreferenceModuleRegion::HandleRegionChanged(Region* region) {
    // Null means that no region is current, which must not replace the recorded choice.
    if (region) {
        Choose(region->ID());
    }
}

void PreferenceSettingRegion::Initialize() {
    if (!AcquireOnce(_module)) {
        return;
    }
    _module->RegisterRegionChanged();
    _module->RegisterListener(this);
    // Has to come before RegionID is read below. Following has begun by then, so a region that the
    // set picks is recorded as well.
    _module->LoadPreferences();
    if (_regionSet) {
        _regionSet->SetPreferredRegionID(_module->RegionID());
        _regionSet->SetPreferredRegion(false);
    }
}

void PreferenceSettingRegion::Removed() {
    if (_module) {
        _module->UnregisterListener(this, true);
    }
}

void PreferenceSettingRegion::Describe(platform::TypeBuilder<PreferenceSettingRegion>& type) {
    type.Base<PreferenceSetting>().Field("_regionSet", &PreferenceSettingRegion::_regionSet);
}

}
