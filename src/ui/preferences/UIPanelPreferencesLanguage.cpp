/*
 * Feeds the localisation manager's languages to a set of choice buttons and sends a pick back to
 * the manager. A list event becomes one choice per language for Rebuild, after which the current
 * language is marked; a modified language refreshes just its own choice. A pick marks nothing by
 * itself: it calls SetLanguage, and the mark is set in HandleLanguageChanged.
 */
#include "ui/preferences/UIPanelPreferencesLanguage.h"

#include "content_framework/localisation/LocalisationManager.h"
#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace orvanta {

using Self = UIPanelPreferencesLanguage;

void Self::SetTransformLanguageItems(platform::Transform* value) {
    _itemParent = value;
}

void Self::FirstUpdate() {
    LocalisationManager* manager = LocalisationManager::Instance();
    if (!manager) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
        return;
    }
    // Register uses the manager without a null check, so it must stay behind the test above. The
    // list is then handed over directly, since the panel was not yet subscribed when languages
    // already present were added.
    Register();
    HandleLanguagesChanged(manager->Languages());
}

void Self::Register() {
    LocalisationManager* manager = LocalisationManager::Instance();
    manager->LanguageChanged().AddOnce(this, &Self::HandleLanguageChanged);
    manager->LanguageCurrentModified().AddOnce(this, &Self::HandleLanguageModified);
    manager->LanguagesChanged().AddOnce(this, &Self::HandleLanguagesChanged);
}

void Self::Unregister() {
    // At teardown the manager may be gone already, and then there is nothing to unsubscribe from.
    if (LocalisationManager* manager = LocalisationManager::InstanceQuery()) {
        manager->LanguageChanged().Remove(this, &Self::HandleLanguageChanged);
        manager->LanguageCurrentModified().Remove(this, &Self::HandleLanguageModified);
        manager->LanguagesChanged().Remove(this, &Self::HandleLanguagesChanged);
    }
}

void Self::HandleLanguagesChanged(const LanguageList& languages) {
    std::vector<Choice> choices;
    for (const auto& language : languages) {
        choices.push_back({language->ID(), language->Name(), language->Icon()});
    }
    // Rebuild gets no word of which language is current, so the mark has to be set after it,
    // below.
    Rebuild(choices);
    // The manager is gone once the app quits, while its last events may still arrive.
    if (const LocalisationManager* manager = LocalisationManager::Instance()) {
        HandleLanguageChanged(manager->Language());
    }
}

void Self::HandleLanguageChanged(LocalisationLanguage* language) {
    if (language) {
        Mark(language->ID());
    }
}

void Self::HandleLanguageModified(LocalisationLanguage* language) {
    if (!language) {
        return;
    }
    // The ID goes along unchanged to tell the base which choice gets the new name and icon.
    Refresh({language->ID(), language->Name(), language->Icon()});
}

void Self::Pick(const std::string& id) {
    if (LocalisationManager* manager = LocalisationManager::Instance()) {
        manager->SetLanguage(id, _bForceSetLanguage);
    }
}

void UIPanelPreferencesLanguage::Describe(platform::TypeBuilder<UIPanelPreferencesLanguage>& type) {
    type.Base<ChoiceButtons>()
        .Field("_transformLanguageItems", &UIPanelPreferencesLanguage::_itemParent)
        .Field("_bForceSetLanguage", &UIPanelPreferencesLanguage::_bForceSetLanguage)
        .Property("TransformLanguageItems", &UIPanelPreferencesLanguage::TransformLanguageItems,
                  &UIPanelPreferencesLanguage::SetTransformLanguageItems)
        .Property("ForceSetLanguage", &UIPanelPreferencesLanguage::ForceSetLanguage,
                  &UIPanelPreferencesLanguage::SetForceSetLanguage);
}

}
