/*
 * Turns a list of wishes into a current region. A stored code is first moved to the head of the
 * list, then the head is resolved to a region code and handed to the manager. The system lookup
 * serves heads that are not two-letter codes.
 */
#include "shell/regions/RegionSet.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"
#include "platform/services/Strings.h"
#include "shell/regions/RegionManager.h"

namespace orvanta {

std::string RegionHelper::GetSystemRegionTwoLetterISOLanguageName() {
    const platform::Culture culture = platform::Culture::Current();
    Log::Info("[RegionHelper.GetSystemRegion] id: {}", culture.LanguageCode());
    // Lower case makes the comparison independent of how the culture spells its name: "en-US" and
    // "en-us" both give "us". Other kinds of English keep the plain language code.
    const std::string name = platform::Strings::ToLower(culture.Name());
    const std::string code = name == "en-us"   ? "us"
                             : name == "en-gb" ? "gb"
                                               : culture.LanguageCode();
    Log::Info("[RegionHelper.GetSystemRegion] id: {}", code);
    return code;
}

void RegionSet::SetPreferredRegionID(const OptionalText& id) {
    if (id) {
        // Erasing first keeps the code from appearing twice: "de" put into {"us", "de"} gives
        // {"de", "us"}. Without an id the list stays as it is.
        std::erase(_preferredLanguages, *id);
        _preferredLanguages.insert(_preferredLanguages.begin(), *id);
    }
}

void RegionSet::SetPreferredRegion(bool force) {
    constexpr std::size_t kCodeLength = 2;
    auto* manager = RegionManager::Instance();
    // The check for an empty region list also covers the call to front() in the fallback below.
    if (_preferredLanguages.empty() || !manager || manager->Regions().empty()) {
        return;
    }
    const std::string wish = _preferredLanguages.front();
    // "de" has two characters and is used as it is, while a longer word such as "system" leads to
    // the device's region.
    const std::string code = platform::Strings::Length(wish) == kCodeLength
                                 ? wish
                                 : RegionHelper::GetSystemRegionTwoLetterISOLanguageName();
    if (!manager->SetRegion(code, force)) {
        Log::Warning(
            "[RegionSet.SetPreferredRegion] Region not found, using first available. id: {}", code);
        manager->SetRegion(manager->Regions().front()->ID(), force);
    }
}

void RegionSet::Describe(platform::TypeBuilder<RegionSet>& type) {
    type.Field("_preferredLanguages", &RegionSet::_preferredLanguages)
        .Property("PreferredLanguages", &RegionSet::PreferredLanguages,
                  &RegionSet::SetPreferredLanguages)
        .Handler("SetPreferredRegionID", &RegionSet::SetPreferredRegionID)
        .Handler("SetPreferredRegion", &RegionSet::SetPreferredRegion);
}

}
