#pragma once

#include "content_framework/localisation/LocalisationLanguage.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace orvanta {

class UIPanelPreferencesLanguageItem;

/// Keeps an item for each language and marks the current one. It is inactive while there are none.
class UIPanelPreferencesLanguage final : public platform::Component {
public:
    platform::Transform* TransformLanguageItems() const { return _transformLanguageItems; }
    void SetTransformLanguageItems(platform::Transform* parent) {
        _transformLanguageItems = parent;
    }
    bool ForceSetLanguage() const { return _bForceSetLanguage; }
    void SetForceSetLanguage(bool force) { _bForceSetLanguage = force; }

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UIPanelPreferencesLanguage>& type);

private:
    std::vector<UIPanelPreferencesLanguageItem*> Items() const;
    void HandleLanguagesChanged(const LanguageList& languages);
    void HandleLanguageChanged(LocalisationLanguage* language);
    void HandleLanguageModified(LocalisationLanguage* language);
    void HandleLanguageItemActivated(platform::Object* sender, const OptionalText& languageID);

    Ref<platform::Transform> _transformLanguageItems;
    Ref<platform::SceneObject> _itemTemplate;
    bool _bForceSetLanguage = false;
};

}
