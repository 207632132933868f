/*
 * Declares the region dropdown, which lends its widget and its list of codes to ChoiceDropdown and
 * sends choices to the region manager.
 */
#pragma once

#include "shell/regions/Region.h"
#include "ui/preferences/ChoiceDropdown.h"

#include <string>

namespace orvanta {

/// Picks the sales region from a dropdown, which must not sort.
class UIPanelPreferencesRegionDropdown final : public ChoiceDropdown {
public:
    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UIPanelPreferencesRegionDropdown>& type);

private:
    void Unregister() override;
    void Choose(const std::string& id) override;
    void HandleRegionsChanged(const RegionList& regions);
    UIDropDownExtended* Dropdown() const override { return _uiDDExtendedRegions; }
    std::vector<OptionalText>& OptionIDs() override { return _dropdownIndexToRegionIDMap; }

    /// Only kept for the scene.
    std::string _spriteResourceFolder = "Localisation/Sprites/Flags";
    bool _bForceSetRegion = false;
    Ref<UIDropDownExtended> _uiDDExtendedRegions;
    // Holds the region code for each option position: with {"de", "us"}, option 1 means "us". A
    // sorted dropdown would break this match.
    std::vector<OptionalText> _dropdownIndexToRegionIDMap;
};

}
