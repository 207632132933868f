#pragma once

#include "content_framework/ChoiceList.h"
#include "content_framework/localisation/LocalisationLanguage.h"
#include "core/lifecycle/SingletonPlain.h"

#include <string_view>

namespace orvanta {

/// The loaded languages and the current one, which is null until one has been chosen.
class LocalisationManager final : public SingletonPlain<LocalisationManager> {
public:
    LocalisationLanguage* Language() const { return _language.get(); }
    const LanguageList& Languages() const { return _languages; }
    int LanguageCount() const { return static_cast<int>(Languages().size()); }

    /// False for an unknown ID. With `force`, LanguageChanged is raised for the current one too.
    bool SetLanguage(std::string_view id, bool force) { return _choice.Choose(id, force); }
    /// The current language is looked up again, by its ID, in the new list.
    void SetLanguages(const LanguageList& languages) { _choice.SetItems(languages); }
    /// Without a list the current language stays.
    void SetLanguages(std::nullopt_t) { _choice.DropItems(); }
    /// Merges into the languages of the same ID, in place, and appends the others.
    void AddLanguages(const LanguageList& languages, LanguageMergeOverwrite overwriteFlags);
    void ClearLanguages() { _choice.Clear(); }

    LocalisationLanguageArgumentEvent& LanguageChanged() { return _choice.currentChanged; }
    LocalisationLanguageArgumentEvent& LanguageAnyModified() { return _choice.anyModified; }
    LocalisationLanguageArgumentEvent& LanguageCurrentModified() { return _choice.currentModified; }
    ListLocalisationLanguagesArgumentEvent& LanguagesChanged() { return _choice.itemsChanged; }

private:
    /// In load order.
    LanguageList _languages;
    std::shared_ptr<LocalisationLanguage> _language;
    /// True only while a forced SetLanguage runs.
    bool _languageForceSet = false;
    /// Changes the three above and announces it.
    ChoiceList<LocalisationLanguage, &LocalisationLanguage::LanguageModified> _choice{
        _languages, _language, _languageForceSet};
};

}
