/*
 * Shows the regions as buttons and keeps them in step with the region manager. A new list rebuilds
 * the buttons, a region change moves the mark, and a change to the current region refreshes its
 * button. A click only asks the manager for the region, and the mark follows from the manager's
 * event.
 */
#include "shell/regions/UIPanelPreferencesRegion.h"

#include "core/components/ComponentHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture.h"
#include "platform/scene/Transform.h"
#include "shell/regions/RegionManager.h"

namespace orvanta {

using Self = UIPanelPreferencesRegion;

void Self::SetTransformRegionItems(platform::Transform* value) {
    // Only stores the parent; no buttons are built or moved here.
    _itemParent = value;
}

void Self::FirstUpdate() {
    RegionManager* manager = RegionManager::Instance();
    if (!manager) {
        // Without a manager there is nothing to show, so the component removes itself.
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
        return;
    }
    Register();
    // The events only tell of later changes, so the list that is already there is put in by hand.
    HandleRegionsChanged(manager->Regions());
}

void Self::Register() {
    RegionManager* manager = RegionManager::Instance();
    if (!manager) {
        return;
    }
    manager->RegionChanged().AddOnce(this, &Self::HandleRegionChanged);
    manager->RegionCurrentModified().AddOnce(this, &Self::HandleRegionModified);
    manager->RegionsChanged().AddOnce(this, &Self::HandleRegionsChanged);
}

void Self::Unregister() {
    if (RegionManager* manager = RegionManager::InstanceQuery()) {
        // These pairs mirror those in Register, and a handler added there has to be removed here.
        manager->RegionChanged().Remove(this, &Self::HandleRegionChanged);
        manager->RegionCurrentModified().Remove(this, &Self::HandleRegionModified);
        manager->RegionsChanged().Remove(this, &Self::HandleRegionsChanged);
    }
}

ChoiceButtons::Choice Self::ChoiceOf(const Region& region) const {
    // The region's code serves twice, as the button's id and as the name of its flag: "de" makes a
    // button "de" with the flag "de" from the sprite folder. The id is what Pick later receives.
    return {region.ID(), region.Name(),
            LocalisationHelper::LoadFlagSpriteFromResources(_spriteResourceFolder, region.ID())};
}

void Self::HandleRegionsChanged(const RegionList& regions) {
    Log::Info("[qwe.asd] args: {}", regions.size());
    std::vector<Choice> choices;
    for (const auto& region : regions) {
        choices.push_back(ChoiceOf(*region));
    }
    Rebuild(choices);
    // The list can still change while the app quits, after the manager has been forgotten.
    if (const RegionManager* manager = RegionManager::Instance()) {
        // A new list need not bring a region change with it, so the current region is marked here
        // after the rebuild.
        HandleRegionChanged(manager->Region());
    }
}

void Self::HandleRegionChanged(Region* region) {
    // Without a current region no button is marked, and an existing mark is not touched.
    if (region) {
        Mark(region->ID());
    }
}

void Self::Pick(const std::string& id) {
    if (RegionManager* manager = RegionManager::Instance()) {
        manager->SetRegion(id, _bForceSetRegion);
    }
}

void UIPanelPreferencesRegion::Describe(platform::TypeBuilder<UIPanelPreferencesRegion>& type) {
    // The item parent is inherited from ChoiceButtons but is described under this panel's own
    // name, so the string and the member differ.
    type.Base<ChoiceButtons>()
        .Field("_transformRegionItems", &UIPanelPreferencesRegion::_itemParent)
        .Field("_bForceSetRegion", &UIPanelPreferencesRegion::_bForceSetRegion)
        .Field("_spriteResourceFolder", &UIPanelPreferencesRegion::_spriteResourceFolder)
        .Property("TransformRegionItems", &UIPanelPreferencesRegion::TransformRegionItems,
                  &UIPanelPreferencesRegion::SetTransformRegionItems)
        .Property("ForceSetRegion", &UIPanelPreferencesRegion::ForceSetRegion,
                  &UIPanelPreferencesRegion::SetForceSetRegion);
}

}
