#include "shell/navigation/OrderedSlot.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {

void OrderedSlot::Add(platform::Transform* object, int order, platform::Transform* parent) {
    if (!object || Contains(object)) {
        return;
    }
    _items.push_back({object, order});
    object->SetParent(parent, platform::Transform::Keep::LocalPlacement);
    std::erase_if(_items, [](const Item& item) { return !item.Transform; });
    std::ranges::stable_sort(_items, {}, &Item::Order);
    for (const Item& item : _items) {
        item.Transform->SetSiblingIndex(kLast);
    }
}

void OrderedSlot::Remove(platform::Transform* object) {
    if (object && Contains(object)) {
        std::erase_if(_items, [&](const Item& item) { return item.Transform == object; });
        platform::Destroy(&object->Owner());
    }
}

bool OrderedSlot::Contains(const platform::Transform* object) const {
    return std::ranges::any_of(_items, [&](const Item& item) { return item.Transform == object; });
}

}
