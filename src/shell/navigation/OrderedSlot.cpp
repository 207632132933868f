#include "shell/navigation/OrderedSlot.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {

void OrderedSlot::Add(platform::Transform* object, int order, platform::Transform* parent) {
    if (!object) {
        return;
    }
    Ref<platform::Transform>& held = _held[object];
    if (held.Get() == object) {
        return;
    }
    held = object;
    bool arranged = Arranged(parent) && object->Parent() != parent;
    object->SetParent(parent, platform::Transform::Keep::LocalPlacement);
    // The move itself changes the children once; hooks that ran on the way may have done more.
    arranged = arranged && parent->ChildrenRevision() == _arrangedRevision + 1;
    if (!arranged) {
        // While the children stand as they were left, every item is still among them.
        std::erase_if(_items, [&](const Item& item) {
            const platform::Transform* kept = item.Transform;
            const auto entry = _held.find(kept);
            return !kept || entry == _held.end() || entry->second.Get() != kept;
        });
        std::erase_if(_held, [](const auto& entry) { return !entry.second; });
    }
    // After the items of a smaller or equal order: equal orders stay in the order of adding.
    const std::ptrdiff_t at =
        std::ranges::upper_bound(_items, order, {}, &Item::Order) - _items.begin();
    _items.insert(_items.begin() + at, {object, order});
    Arrange(object, arranged ? at : -1, parent);
}

void OrderedSlot::Remove(platform::Transform* object) {
    const auto entry = object ? _held.find(object) : _held.end();
    if (entry != _held.end() && entry->second.Get() == object) {
        // Its item is dropped with the next adding that finds the children changed.
        _held.erase(entry);
        _arranged = nullptr;
        platform::Destroy(&object->Owner());
    }
}

bool OrderedSlot::Arranged(const platform::Transform* parent) const {
    return parent && _arranged.Get() == parent && parent->ChildrenRevision() == _arrangedRevision;
}

// The slot's children stand last among their siblings, in item order (others before them). The
// new one, appended by its move, only has to step in among them while nothing else has changed
// them; otherwise they are checked, and all go to the end again when something has come between.
void OrderedSlot::Arrange(platform::Transform* object, std::ptrdiff_t at,
                          platform::Transform* parent) {
    _arranged = nullptr;
    std::vector<platform::Transform*> all;
    const auto allToTheEnd = [&] {
        all.reserve(_items.size());
        std::ranges::transform(_items, std::back_inserter(all),
                               [](const Item& item) { return item.Transform.Get(); });
        platform::Transform::MoveLast(all);
    };
    if (!parent || object->Parent() != parent) {
        allToTheEnd();
        return;
    }
    const auto& children = parent->Children();
    const std::ptrdiff_t first = std::ssize(children) - std::ssize(_items);
    if (at < 0) {
        const auto found = std::ranges::find(_items, object,
                                             [](const Item& item) { return item.Transform.Get(); });
        at = found - _items.begin();
        bool inOrder = first >= 0 && children.back() == object;
        for (std::ptrdiff_t item = 0, child = first; inOrder && item < std::ssize(_items); ++item) {
            if (item != at) {
                inOrder = children[child++] == _items[item].Transform;
            }
        }
        if (!inOrder) {
            allToTheEnd();
            _arranged = parent;
            _arrangedRevision = parent->ChildrenRevision();
            return;
        }
    }
    if (at + 1 < std::ssize(_items)) {
        object->SetSiblingIndex(static_cast<int>(first + at));
    }
    _arranged = parent;
    _arrangedRevision = parent->ChildrenRevision();
}

}
