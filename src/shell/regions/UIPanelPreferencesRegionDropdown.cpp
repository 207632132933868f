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
    manager->RegionChanged().Add(this, &Self::ShowCurrent<Region>);
    manager->RegionCurrentModified().Add(this, &Self::ShowName<Region>);
    manager->RegionsChanged().Add(this, &Self::HandleRegionsChanged);
    HandleRegionsChanged(manager->Regions());
}

void Self::Choose(const std::string& id) {
    if (RegionManager* manager = RegionManager::Instance()) {
        manager->SetRegion(id, _force);
    }
}

void Self::HandleRegionsChanged(const RegionList& regions) {
    const RegionManager* manager = RegionManager::Instance();
    Fill(regions, manager ? manager->Region() : nullptr);
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    type.Field("_spriteResourceFolder", &Self::_spriteResourceFolder)
        .Field("_bForceSetRegion", &Self::_force)
        .Field("_uiDDExtendedRegions", &Self::_dropdown);
}

}
