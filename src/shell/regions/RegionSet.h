#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace orvanta {

class RegionHelper {
public:
    /// "us" or "gb" for those two kinds of English, and otherwise the device's language code.
    static std::string GetSystemRegionTwoLetterISOLanguageName();
};

/// Picks the current region from a list of wishes, in which anything but a two-letter code stands
/// for the device's region. The first wish decides: if it is not listed, the first region is taken.
class RegionSet final : public platform::Component {
public:
    const std::vector<std::string>& PreferredLanguages() const { return _preferredLanguages; }
    void SetPreferredLanguages(const std::vector<std::string>& value) {
        _preferredLanguages = value;
    }

    /// Moves the code to the front.
    void SetPreferredRegionID(const OptionalText& id);
    void SetPreferredRegion(bool force);

    static void Describe(platform::TypeBuilder<RegionSet>& type);

private:
    std::vector<std::string> _preferredLanguages;
};

}
