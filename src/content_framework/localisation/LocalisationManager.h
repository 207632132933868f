#pragma once

#include "content_framework/ChoiceList.h"
#include "content_framework/localisation/LocalisationLanguage.h"
#include "core/lifecycle/SingletonPlain.h"

#include <string_view>

namespace orvanta {

/// The loaded languages and the current one, which is null until one has been chosen.
class LocalisationManager final : public SingletonPlain<LocalisationManager> {
public:
    LocalisationLanguage* Language() const { return _languages.Current(); }
    const LanguageList& Languages() const { return _languages.Items(); }
    int LanguageCount() const { return static_cast<int>(Languages().size()); }

    /// False for an unknown ID. With `force`, LanguageChanged is raised for the current one too.
    bool SetLanguage(std::string_view id, bool force) { return _languages.Choose(id, force); }
    /// The current language is looked up again, by its ID, in the new list.
    void SetLanguages(const LanguageList& languages) { _languages.SetItems(languages); }
    /// Without a list the current language stays.
    void SetLanguages(std::nullopt_t) { _languages.DropItems(); }
    /// Merges into the languages of the same ID, in place, and appends the others.
    void AddLanguages(const LanguageList& languages, LanguageMergeOverwrite overwriteFlags);
    void ClearLanguages() { _languages.Clear(); }

    LocalisationLanguageArgumentEvent& LanguageChanged() { return _languages.currentChanged; }
    LocalisationLanguageArgumentEvent& LanguageAnyModified() { return _languages.anyModified; }
    LocalisationLanguageArgumentEvent& LanguageCurrentModified() {
        return _languages.currentModified;
    }
    ListLocalisationLanguagesArgumentEvent& LanguagesChanged() { return _languages.itemsChanged; }

private:
    ChoiceList<LocalisationLanguage, &LocalisationLanguage::LanguageModified> _languages;
};

}
