/*
 * Keeps a language dropdown in step with the localisation manager. The options and a parallel list
 * of language IDs are filled together, so that a chosen index leads to an ID, which Choose passes
 * to the manager. When the dropdown sorts its options, the ID list no longer fits them and is
 * rebuilt by looking up each option's text.
 */
#include "ui/preferences/UIPanelPreferencesLanguageDropdown.h"

#include "content_framework/localisation/LocalisationManager.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <unordered_map>

namespace orvanta {

namespace {

using Self = UIPanelPreferencesLanguageDropdown;

}

void Self::FirstUpdate() {
    LocalisationManager* manager = LocalisationManager::Instance();
    // Register uses both the manager and the dropdown without null checks, so both are tested
    // before it is called.
    if (!manager || !_uiDDExtendedLanguages) {
        platform::Destroy(&Owner());
        return;
    }
    Register();
    HandleLanguagesChanged(manager->Languages());
}

void Self::Register() {
    LocalisationManager* manager = LocalisationManager::Instance();
    manager->LanguageChanged().AddOnce(this, &Self::ShowCurrent<LocalisationLanguage>);
    manager->LanguageCurrentModified().AddOnce(this, &Self::ShowName<LocalisationLanguage>);
    manager->LanguagesChanged().AddOnce(this, &Self::HandleLanguagesChanged);
    _uiDDExtendedLanguages->SortingChanged().AddOnce(this, &Self::HandleSortingChanged);
}

void Self::Unregister() {
    if (LocalisationManager* manager = LocalisationManager::InstanceQuery()) {
        manager->LanguageChanged().Remove(this, &Self::ShowCurrent<LocalisationLanguage>);
        manager->LanguageCurrentModified().Remove(this, &Self::ShowName<LocalisationLanguage>);
        manager->LanguagesChanged().Remove(this, &Self::HandleLanguagesChanged);
    }
    // The dropdown is tested apart from the manager, as either can be gone first during teardown.
    if (_uiDDExtendedLanguages) {
        _uiDDExtendedLanguages->SortingChanged().Remove(this, &Self::HandleSortingChanged);
    }
}

void Self::Choose(const std::string& id) {
    if (LocalisationManager* manager = LocalisationManager::Instance()) {
        manager->SetLanguage(id, _bForceSetLanguage);
    }
}

void Self::HandleLanguagesChanged(const LanguageList& languages) {
    const LocalisationManager* manager = LocalisationManager::Instance();
    // With no manager the options are still filled, but without a current language.
    Fill(languages, manager ? manager->Language() : nullptr);
}

void Self::HandleSortingChanged() {
    const LocalisationManager* manager = LocalisationManager::Instance();
    // The ID list stays as it was, because there are no languages to match the options against.
    if (!manager) {
        return;
    }
    // The ID of the first language of each name, copied, so that a listener of the warnings below
    // that changes the languages cannot leave the lookup pointing into freed text.
    std::unordered_map<std::string, std::string> idByName;
    for (const auto& language : manager->Languages()) {
        if (language) {
            // try_emplace keeps the first entry. If IDs "a" and "b" share one name, both options
            // with that text lead to "a" after a sort.
            idByName.try_emplace(language->Name(), language->ID());
        }
    }
    _dropdownIndexToLanguageIDMap.clear();
    for (const platform::DropdownOption& option : _uiDDExtendedLanguages->Options()) {
        const auto found = idByName.find(option.text);
        const bool known = found != idByName.end();
        if (!known) {
            Log::Warning(
                "[UIPanelPreferencesLanguageDropdown.HandleSortingChanged] Language not found for "
                "name: {}",
                option.text);
        }
        // An unknown option still takes a place, or each later index would be off by one: options
        // X, unknown, Y give x, nullopt, y, and index 2 still finds y.
        _dropdownIndexToLanguageIDMap.push_back(known ? OptionalText(found->second) : std::nullopt);
    }
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    type.Field("_bForceSetLanguage", &Self::_bForceSetLanguage)
        .Field("_uiDDExtendedLanguages", &Self::_uiDDExtendedLanguages);
}

}
