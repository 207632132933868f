/*
 * Specialises a generic set of choice buttons for languages. The base class supplies the item
 * parent and the building and marking of buttons; this class supplies the choices from manager
 * events and overrides Pick to act on one.
 */
#pragma once

#include "content_framework/localisation/LocalisationLanguage.h"
#include "ui/preferences/ChoiceButtons.h"

#include <string>

namespace orvanta {

namespace platform {
class Transform;
}

class LocalisationLanguage;

/// A button with flag and name for each language.
class UIPanelPreferencesLanguage final : public ChoiceButtons {
public:
    platform::Transform* TransformLanguageItems() const { return _itemParent; }
    void SetTransformLanguageItems(platform::Transform* value);
    bool ForceSetLanguage() const { return _bForceSetLanguage; }
    void SetForceSetLanguage(bool value) { _bForceSetLanguage = value; }

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UIPanelPreferencesLanguage>& type);

private:
    void Register();
    void Unregister() override;
    void HandleLanguagesChanged(const LanguageList& languages);
    void HandleLanguageChanged(LocalisationLanguage* language);
    void HandleLanguageModified(LocalisationLanguage* language);
    void Pick(const std::string& id) override;

    // Handed to SetLanguage with each pick; it has no effect on how the buttons are built or
    // marked.
    bool _bForceSetLanguage = false;
};

}
