/*
 * Declares the region panel on top of ChoiceButtons, which calls back through Pick and Unregister.
 * The panel adds the link to the region manager and turns regions into choices.
 */
#pragma once

#include "content_framework/localisation/LocalisationHelper.h"
#include "shell/regions/Region.h"
#include "ui/preferences/ChoiceButtons.h"

#include <string>

namespace orvanta {

namespace platform {
class Transform;
}

class Region;

/// A button with flag and name for each sales region.
class UIPanelPreferencesRegion final : public ChoiceButtons {
public:
    platform::Transform* TransformRegionItems() const { return _itemParent; }
    void SetTransformRegionItems(platform::Transform* value);
    bool ForceSetRegion() const { return _bForceSetRegion; }
    void SetForceSetRegion(bool value) { _bForceSetRegion = value; }

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UIPanelPreferencesRegion>& type);

private:
    void Register();
    void Unregister() override;
    Choice ChoiceOf(const Region& region) const;
    void HandleRegionsChanged(const RegionList& regions);
    void HandleRegionChanged(Region* region);
    // Builds the whole choice anew, so that a changed name reaches the button. The region must not
    // be null.
    void HandleRegionModified(Region* region) { Refresh(ChoiceOf(*region)); }
    void Pick(const std::string& id) override;

    // Handed on with each pick; when true, picking the region that is already current announces it
    // again.
    bool _bForceSetRegion = false;
    std::string _spriteResourceFolder = LocalisationHelper::kFlagFolder;
};

}
