#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace orvanta {

/// Picks the current language from an ordered list of wishes. An entry is the start of a language
/// code, a whole code followed by "!", or "system" for the device's language.
class LocalisationLanguageSet final : public platform::Component {
public:
    const std::vector<std::string>& PreferredLanguages() const { return _preferredLanguages; }
    void SetPreferredLanguages(const std::vector<std::string>& value) {
        _preferredLanguages = value;
    }

    /// Moves the code to the front. An absent one changes nothing; an empty one means "system".
    void SetPreferredLanguageID(const OptionalText& id, bool strict);
    void SetPreferredLanguage(bool forceSet);

    static void Describe(platform::TypeBuilder<LocalisationLanguageSet>& type);

private:
    std::vector<std::string> _preferredLanguages;
};

}
