#include "ui/preferences/UIPanelPreferencesLanguage.h"

#include "content_framework/localisation/LocalisationManager.h"
#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/preferences/UIPanelPreferencesLanguageItem.h"

namespace orvanta {

namespace {

using Self = UIPanelPreferencesLanguage;
using Item = UIPanelPreferencesLanguageItem;

}

void Self::FirstUpdate() {
    LocalisationManager* manager = LocalisationManager::Instance();
    if (!manager) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
        return;
    }
    manager->LanguageChanged().Add(this, &Self::HandleLanguageChanged);
    manager->LanguageCurrentModified().Add(this, &Self::HandleLanguageModified);
    manager->LanguagesChanged().Add(this, &Self::HandleLanguagesChanged);
    HandleLanguagesChanged(manager->Languages());
}

std::vector<Item*> Self::Items() const {
    if (!_transformLanguageItems) {
        return {};
    }
    return _transformLanguageItems->Owner().GetComponentsInChildren<Item>(
        platform::Inactive::Include);
}

void Self::HandleLanguagesChanged(const LanguageList& languages) {
    if (!_transformLanguageItems || !_itemTemplate) {
        return;
    }
    ComponentHelper::DestroyChildren(_transformLanguageItems, true);
    Owner().SetActive(!languages.empty());
    for (const auto& language : languages) {
        if (auto* item = platform::Instantiate(*_itemTemplate, _transformLanguageItems)
                             .GetComponent<Item>()) {
            item->SetLanguageID(language->ID());
            item->OnActivate().Add(this, &Self::HandleLanguageItemActivated);
            HandleLanguageModified(language.get());
        }
    }
    if (const LocalisationManager* manager = LocalisationManager::Instance()) {
        HandleLanguageChanged(manager->Language());
    }
}

void Self::HandleLanguageChanged(LocalisationLanguage* language) {
    if (!language) {
        return;
    }
    for (Item* item : Items()) {
        item->SetActive(item->LanguageID() == language->ID());
    }
}

void Self::HandleLanguageModified(LocalisationLanguage* language) {
    for (Item* item : Items()) {
        if (language && item->LanguageID() == language->ID()) {
            item->SetLanguageName(language->Name());
            item->SetIcon(language->Icon());
        }
    }
}

void Self::HandleLanguageItemActivated(platform::Object*, const OptionalText& languageID) {
    if (LocalisationManager* manager = LocalisationManager::Instance(); manager && languageID) {
        manager->SetLanguage(*languageID, _bForceSetLanguage);
    }
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    type.Field("_transformLanguageItems", &Self::_transformLanguageItems)
        .Field("_itemTemplate", &Self::_itemTemplate)
        .Field("_bForceSetLanguage", &Self::_bForceSetLanguage)
        .Property("TransformLanguageItems", &Self::TransformLanguageItems,
                  &Self::SetTransformLanguageItems)
        .Property("ForceSetLanguage", &Self::ForceSetLanguage, &Self::SetForceSetLanguage);
}

}
