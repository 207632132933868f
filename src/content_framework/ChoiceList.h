#pragma once

#include "core/values/FlagScope.h"
#include "platform/base/Event.h"
#include "platform/base/Object.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

/// The first item with exactly this ID, or null.
template <class Item>
std::shared_ptr<Item> FindByID(const std::vector<std::shared_ptr<Item>>& items,
                               std::string_view id) {
    const auto found =
        std::ranges::find_if(items, [&](const auto& item) { return item && item->ID() == id; });
    return found == items.end() ? nullptr : *found;
}

/// Keeps a list of shared items of which at most one is current: the languages, the sales
/// regions. The list, the current item and the flag of a forced choice are fields of the owner,
/// which outlives this. `Modified` answers the event with which an item announces a change of its
/// content.
template <class Item, Event<Item*>& (Item::*Modified)()>
class ChoiceList final : public platform::Object {
public:
    using List = std::vector<std::shared_ptr<Item>>;

    ChoiceList(List& items, std::shared_ptr<Item>& current, bool& forceSet)
        : _items(items), _current(current), _forceSet(forceSet) {}

    /// False when no item has the ID. With `force`, the current item is announced again.
    bool Choose(std::string_view id, bool force) {
        const std::shared_ptr<Item> item = FindByID(_items, id);
        if (item) {
            SetCurrent(item, force);
        }
        return item != nullptr;
    }

    /// A current item that the new list lacks gives way to the one with its ID, if there is any.
    void SetItems(const List& items) {
        if (&items == &_items) {
            return;
        }
        const std::shared_ptr<Item> dropped =
            std::ranges::count(items, _current) == 0 ? _current : nullptr;
        if (dropped) {
            SetCurrent(nullptr, false);
        }
        Replace(items);
        if (dropped) {
            Choose(dropped->ID(), false);
        }
    }

    /// Leaves no list at all; unlike an empty one, that does not end the current choice.
    void DropItems() { Replace({}); }

    void Clear() {
        SetCurrent(nullptr, false);
        Replace({});
    }

    Event<Item*> currentChanged;
    /// Comes twice for the current item, which is watched both as current and as listed.
    Event<Item*> anyModified;
    Event<Item*> currentModified;
    Event<List> itemsChanged;

private:
    /// The force flag holds for the whole of the set, its announcement included.
    void SetCurrent(const std::shared_ptr<Item>& item, bool force) {
        const FlagScope scope(_forceSet, force);
        if (!_forceSet && item == _current) {
            return;
        }
        if (_current) {
            std::invoke(Modified, _current).Remove(this, &ChoiceList::HandleAnyModified);
            std::invoke(Modified, _current).Remove(this, &ChoiceList::HandleCurrentModified);
        }
        _current = item;
        if (item) {
            std::invoke(Modified, item).Add(this, &ChoiceList::HandleAnyModified);
            std::invoke(Modified, item).Add(this, &ChoiceList::HandleCurrentModified);
        }
        currentChanged.Raise(item.get());
    }

    void Replace(List items) {
        std::erase(items, nullptr);
        for (const auto& item : _items) {
            std::invoke(Modified, item).Remove(this, &ChoiceList::HandleAnyModified);
        }
        _items = items;
        for (const auto& item : _items) {
            std::invoke(Modified, item).Add(this, &ChoiceList::HandleAnyModified);
        }
        itemsChanged.Raise(items);
    }

    void HandleAnyModified(Item* item) { anyModified.Raise(item); }
    void HandleCurrentModified(Item* item) { currentModified.Raise(item); }

    /// Gives the flag back its outer value, also when a listener throws.
    List& _items;
    std::shared_ptr<Item>& _current;
    bool& _forceSet;
};

}
