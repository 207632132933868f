#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {

namespace platform {
class Texture;
}

class UIPanelPreferencesLanguageItem;

/// One item for each of a list of choices, with the current one marked. It is inactive while there
/// are none.
class ChoiceButtons : public platform::Component {
public:
    /// Stops listening to the manager and to the items.
    void Removed() override;

    static void Describe(platform::TypeBuilder<ChoiceButtons>& type);

protected:
    struct Choice {
        std::string id;
        std::string name;
        platform::Texture* icon = nullptr;
    };

    void Rebuild(const std::vector<Choice>& choices);
    void Mark(const std::string& id) const;
    /// Shows a choice's new name and icon.
    void Refresh(const Choice& choice) const;
    /// The user has pressed an item.
    virtual void Pick(const std::string& id) = 0;
    /// Stops listening to the manager whose choices these are.
    virtual void Unregister() {}

    Ref<platform::Transform> _itemParent;

private:
    std::vector<UIPanelPreferencesLanguageItem*> Items() const;
    /// The items are language items also where they stand for regions.
    void HandleLanguageItemActivated(platform::Object* sender, const OptionalText& id);

    Ref<platform::SceneObject> _itemTemplate;
    /// Counts the builds of the items, so that one that an item's hook ran inside another is seen.
    std::uint64_t _builds = 0;
};

}
