/*
 * Connects a dropdown to the region manager. The list and the current region flow from the manager
 * into the options, and a choice flows back as a region code. Filling, marking and naming are left
 * to the shared dropdown base.
 */
#include "shell/regions/UIPanelPreferencesRegionDropdown.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "shell/regions/RegionManager.h"

namespace orvanta {

namespace {

using Self = UIPanelPreferencesRegionDropdown;

}

void Self::FirstUpdate() {
    RegionManager* manager = RegionManager::Instance();
    if (!manager) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
        return;
    }
    // Subscribes before the first fill, which is done by hand because the events only report later
    // changes.
    manager->RegionChanged().AddOnce(this, &Self::MarkCurrent<Region>);
    manager->RegionCurrentModified().AddOnce(this, &Self::ShowName<Region>);
    manager->RegionsChanged().AddOnce(this, &Self::HandleRegionsChanged);
    HandleRegionsChanged(manager->Regions());
}

void Self::Unregister() {
    if (RegionManager* manager = RegionManager::InstanceQuery()) {
        // Each handler is named exactly as in FirstUpdate, template argument included, since the
        // pairs have to match.
        manager->RegionChanged().Remove(this, &Self::MarkCurrent<Region>);
        manager->RegionCurrentModified().Remove(this, &Self::ShowName<Region>);
        manager->RegionsChanged().Remove(this, &Self::HandleRegionsChanged);
    }
}

void Self::Choose(const std::string& id) {
    if (RegionManager* manager = RegionManager::Instance()) {
        manager->SetRegion(id, _bForceSetRegion);
    }
}

void Self::HandleRegionsChanged(const RegionList& regions) {
    const RegionManager* manager = RegionManager::Instance();
    // The manager can be gone while its list still changes; the options are then filled with no
    // current region.
    Fill(regions, manager ? manager->Region() : nullptr);
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    type.Field("_spriteResourceFolder", &Self::_spriteResourceFolder)
        .Field("_bForceSetRegion", &Self::_bForceSetRegion)
        .Field("_uiDDExtendedRegions", &Self::_uiDDExtendedRegions);
}

}
