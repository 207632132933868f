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

    /// Only kept for the scene.
    std::string _spriteResourceFolder = "Localisation/Sprites/Flags";
};

}
