#include "shell/navigation/OrderedSlot.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {

void OrderedSlot::Add(platform::Transform* object, int order, platform::Transform* parent) {
    if (!object) {
        return;
    }
    // One walk both drops the items whose objects are gone and finds whether the object is one.
    bool known = false;
    std::erase_if(_items, [&](const Item& item) {
        const platform::Transform* held = item.Transform;
        known = known || held == object;
        return !held;
    });
    if (known) {
        return;
    }
    object->SetParent(parent, platform::Transform::Keep::LocalPlacement);
    // After the items of a smaller or equal order: equal orders stay in the order of adding.
    const auto place = std::ranges::upper_bound(_items, order, {}, &Item::Order);
    const auto at = _items.insert(place, {object, order}) - _items.begin();
    // The slot's children stand last among their siblings, in item order. While nothing has come
    // between them, the new one only has to step in among them; otherwise all go to the end again.
    const platform::Transform* slot = object->Parent();
    const std::ptrdiff_t first =
        slot == parent && slot ? slot->ChildCount() - std::ssize(_items) : -1;
    bool inOrder = first >= 0 && slot->Children().back() == object;
    for (std::ptrdiff_t item = 0, child = first; inOrder && item < std::ssize(_items); ++item) {
        if (item != at) {
            inOrder = slot->Children()[child++] == _items[item].Transform;
        }
    }
    if (inOrder) {
        object->SetSiblingIndex(static_cast<int>(first + at));
        return;
    }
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
