#pragma once

#include "content_framework/preferences/ChoicePreferenceModule.h"
#include "content_framework/preferences/PreferenceSetting.h"
#include "platform/base/Ref.h"
#include "platform/base/Types.h"

#include <memory>
#include <string_view>

namespace orvanta {

class Region;
class RegionSet;

/// The chosen sales region.
class PreferenceModuleRegion final : public ChoicePreferenceModule {
public:
    static constexpr std::string_view PlayerPrefsLocalisationRegionSet = "VantoriRegionSet";

    PreferenceModuleRegion() : ChoicePreferenceModule(PlayerPrefsLocalisationRegionSet) {}

    const OptionalText& RegionID() const { return _id; }

    void RegisterRegionChanged();
    void UnregisterRegionChanged();
    void RegisterListener(platform::Component* listener);
    /// With the flag, the module stops following the region when its last listener has gone.
    void UnregisterListener(platform::Component* listener, bool unregisterRegionChange);
    void HandleRegionChanged(Region* region);
};

/// Puts the stored region at the head of a region set's wishes, and applies them.
class PreferenceSettingRegion final : public PreferenceSetting {
public:
    void Initialize() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<PreferenceSettingRegion>& type);

private:
    Ref<RegionSet> _regionSet;
    std::shared_ptr<PreferenceModuleRegion> _module;
};

}
