#pragma once

#include "content_framework/localisation/LocalisationLanguage.h"
#include "ui/preferences/ChoiceDropdown.h"

namespace orvanta {

/// Picks the language from a dropdown, without which it destroys its whole object.
class UIPanelPreferencesLanguageDropdown final : public ChoiceDropdown {
public:
    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UIPanelPreferencesLanguageDropdown>& type);

private:
    void Register();
    void Unregister() override;
    void Choose(const std::string& id) override;
    void HandleLanguagesChanged(const LanguageList& languages);
    /// Finds the language of each option again, by its name.
    void HandleSortingChanged();
    UIDropDownExtended* Dropdown() const override { return _uiDDExtendedLanguages; }
    std::vector<OptionalText>& OptionIDs() override { return _dropdownIndexToLanguageIDMap; }

    bool _bForceSetLanguage = false;
    Ref<UIDropDownExtended> _uiDDExtendedLanguages;
    std::vector<OptionalText> _dropdownIndexToLanguageIDMap;
};

}
