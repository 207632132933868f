/*
 * Turns the ordered wishes into a call to the manager's SetLanguage. The wishes are tried from the
 * front, each against the whole list of loaded languages, and the first match ends the search.
 * SetPreferredLanguageID just reorders the wishes; SetPreferredLanguage has to follow before the
 * current language can change.
 */
#include "content_framework/localisation/LocalisationLanguageSet.h"

#include "content_framework/localisation/LocalisationHelper.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

namespace {

constexpr char kStrictMark = '!';

}

void LocalisationLanguageSet::SetPreferredLanguageID(const OptionalText& id, bool strict) {
    if (!id) {
        return;
    }
    // With strict, "de" is stored as "de!", while "de!" stays as it is. The two forms are
    // different entries, so moving one to the front leaves the other where it was.
    const std::string entry = strict && !id->ends_with(kStrictMark) ? *id + kStrictMark : *id;
    std::erase(_preferredLanguages, entry);
    _preferredLanguages.insert(_preferredLanguages.begin(), entry);
}

void LocalisationLanguageSet::SetPreferredLanguage(bool forceSet) {
    auto* manager = LocalisationManager::Instance();
    if (!manager) {
        return;
    }
    // Taken by value, so that cutting off the mark does not alter the stored wish.
    for (std::string code : _preferredLanguages) {
        const bool strict = code.find(kStrictMark) != std::string::npos;
        if (strict) {
            code.pop_back();
        }
        // Tested after the mark is gone, so a lone "!" also means the device's language.
        if (code.empty() || code.starts_with("system")) {
            code = LocalisationHelper::GetSystemLanguageTwoLetterISOLanguageName();
        }
        for (const auto& language : manager->Languages()) {
            // Without the mark "zh" finds "zh-CN"; "zh!" needs a language whose ID is exactly
            // "zh".
            if (strict ? language->ID() == code : language->ID().starts_with(code)) {
                manager->SetLanguage(language->ID(), forceSet);
                return;
            }
        }
    }
}

void LocalisationLanguageSet::Describe(platform::TypeBuilder<LocalisationLanguageSet>& type) {
    type.Field("_preferredLanguages", &LocalisationLanguageSet::_preferredLanguages)
        .Property("PreferredLanguages", &LocalisationLanguageSet::PreferredLanguages,
                  &LocalisationLanguageSet::SetPreferredLanguages)
        .Handler("SetPreferredLanguageID", &LocalisationLanguageSet::SetPreferredLanguageID)
        .Handler("SetPreferredLanguage", &LocalisationLanguageSet::SetPreferredLanguage);
}

}
