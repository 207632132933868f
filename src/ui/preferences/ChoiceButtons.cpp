/*
 * Builds one item per choice under a parent and passes the ID of an activated one to Pick, which
 * the derived class defines. Rebuild replaces the items as a whole, while Mark and Refresh find
 * them again among the parent's children and change them in place. No list of items is kept, so
 * the scene itself is the record.
 */
#include "ui/preferences/ChoiceButtons.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture.h"
#include "platform/scene/SceneObject.h"
#include "ui/preferences/UIPanelPreferencesLanguageItem.h"

namespace orvanta {

using Item = UIPanelPreferencesLanguageItem;

void ChoiceButtons::Rebuild(const std::vector<Choice>& choices) {
    if (!_itemParent || !_itemTemplate ||
        platform::DropOriginalHolding(_itemTemplate, _itemParent, *this, "_itemTemplate")) {
        return;
    }
    // An item's hooks may change the choices, which builds the items anew inside this build; this
    // one then leaves the items to that one.
    const std::uint64_t build = ++_builds;
    ComponentHelper::DestroyChildren(_itemParent, true);
    Owner().SetActive(!choices.empty());
    for (const Choice& choice : choices) {
        // Catches a newer build that was started by clearing the parent or by filling the previous
        // item.
        if (build != _builds) {
            return;
        }
        platform::SceneObject* copy = platform::Instantiate(*_itemTemplate, _itemParent);
        if (build != _builds) {
            // This copy belongs to the outdated build and would otherwise stand among the newer
            // one's items.
            platform::DestroyNow(copy);
            return;
        }
        if (auto* item = copy ? copy->GetComponent<Item>() : nullptr) {
            item->SetLanguageID(choice.id);
            item->SetLanguageName(choice.name);
            item->SetIcon(choice.icon);
            item->OnActivate().Add(this, &ChoiceButtons::HandleLanguageItemActivated);
        }
    }
}

// An ID that no item has leaves them all unmarked.
void ChoiceButtons::Mark(const std::string& id) const {
    for (Item* item : Items()) {
        item->SetActive(item->LanguageID() == id);
    }
}

void ChoiceButtons::Refresh(const Choice& choice) const {
    for (Item* item : Items()) {
        if (item->LanguageID() == choice.id) {
            item->SetLanguageName(choice.name);
            item->SetIcon(choice.icon);
        }
    }
}

std::vector<Item*> ChoiceButtons::Items() const {
    // Inactive ones are included, so that marking and renaming also work while the items are
    // hidden.
    return _itemParent
               ? _itemParent->Owner().GetComponentsInChildren<Item>(platform::Inactive::Include)
               : std::vector<Item*>();
}

void ChoiceButtons::HandleLanguageItemActivated(platform::Object*, const OptionalText& id) {
    // An item without an ID picks nothing.
    if (id) {
        Pick(*id);
    }
}

void ChoiceButtons::Removed() {
    Unregister();
    for (Item* item : Items()) {
        item->OnActivate().Remove(this, &ChoiceButtons::HandleLanguageItemActivated);
    }
}

void ChoiceButtons::Describe(platform::TypeBuilder<ChoiceButtons>& type) {
    type.Field("_itemTemplate", &ChoiceButtons::_itemTemplate);
}

}
