/*
 * Finds a highlighter by ID among the components in the scene and passes item lists on to it. The
 * single-object and hierarchy forms first turn the object into a list, then go through the static
 * list forms, so the lookup happens in one place. Nothing is cached, so a call that needs the
 * highlighter searches again.
 */
#include "rendering/highlight/HighlightObjectsHelper.h"

#include "platform/scene/SceneObject.h"

namespace orvanta {

using platform::SceneObject;
using Item = HighlightObjectsItem;

HighlightObjects* HighlightObjectsHelper::GetHighlightObjectsComponent(std::string_view id) {
    const std::vector<HighlightObjects*> all = platform::FindComponents<HighlightObjects>();
    // With two highlighters of the same ID, the first in the order of `all` wins and the other is
    // not reached.
    const auto found = std::ranges::find(all, id, &HighlightObjects::ID);
    return found == all.end() ? nullptr : *found;
}

void HighlightObjectsHelper::SetItems(std::string_view id, const HighlightObjectsItems& items) {
    // There is no shortcut for empty items here, because an empty list has to reach the
    // highlighter to clear it.
    if (HighlightObjects* highlighter = GetHighlightObjectsComponent(id)) {
        highlighter->SetItems(items);
    }
}

void HighlightObjectsHelper::AddItems(std::string_view id, const HighlightObjectsItems& items) {
    if (HighlightObjects* highlighter =
            items.empty() ? nullptr : GetHighlightObjectsComponent(id)) {
        highlighter->AddItems(items);
    }
}

void HighlightObjectsHelper::RemoveItems(std::string_view id, const HighlightObjectsItems& items) {
    if (HighlightObjects* highlighter =
            items.empty() ? nullptr : GetHighlightObjectsComponent(id)) {
        highlighter->RemoveItems(items);
    }
}

void HighlightObjectsHelper::AddItem(std::string_view id, SceneObject* object, int mask) const {
    AddItems(id, Item::Single(object, mask));
}

void HighlightObjectsHelper::AddItemHierarchy(std::string_view id, SceneObject* object) const {
    AddItems(id, Item::GetItemsForHierachy(object, false));
}

void HighlightObjectsHelper::SetItem(std::string_view id, SceneObject* object, int mask) const {
    // Without this test a missing object could end up as an empty list, which would clear the
    // highlighter.
    if (object) {
        SetItems(id, Item::Single(object, mask));
    }
}

void HighlightObjectsHelper::SetItemHierarchy(std::string_view id, SceneObject* object) const {
    if (object) {
        SetItems(id, Item::GetItemsForHierachy(object, false));
    }
}

void HighlightObjectsHelper::RemoveItem(std::string_view id, SceneObject* object, int mask) const {
    // The mask has to equal the one the object was added with, since `HighlightObjectsList`
    // removes by object and mask together.
    RemoveItems(id, Item::Single(object, mask));
}

void HighlightObjectsHelper::RemoveItemHierarchy(std::string_view id, SceneObject* object) const {
    RemoveItems(id, Item::GetItemsForHierachy(object, false));
}

}
