/*
 * Holds a list of shared entries with a selected one, and announces changes of the list by
 * property name. A component creates the model from the scene's entries, and a control passes
 * calls on to the model if there is one. The vector keeps the order while _listed mirrors its
 * entries for quick lookup, so each change to one must be made to the other.
 */
#include "ui/selection/SelectionWidgetModel.h"

#include "platform/reflect/TypeBuilder.h"

#include <algorithm>

namespace orvanta {

void SelectionWidgetItem::Describe(platform::TypeBuilder<SelectionWidgetItem>& type) {
    type.Field("_id", &SelectionWidgetItem::ID).Field("_titleID", &SelectionWidgetItem::Title);
}

void SelectionWidgetModel::AddWidgetItems(const SelectionWidgetEntries& items) {
    const std::size_t before = _selectionWidgetItems.size();
    for (const SelectionWidgetEntry& item : items) {
        // _listed grows inside the loop, so repeats within one batch are dropped too: adding {A,
        // A, null} to an empty list adds one entry.
        if (item && !_listed.contains(item.get())) {
            _selectionWidgetItems.push_back(item);
            _listed.insert(item.get());
        }
    }
    // One event covers the whole batch, and none is raised if nothing was added.
    if (_selectionWidgetItems.size() != before) {
        RaisePropertyChanged(kSelectedItemList);
    }
}

void SelectionWidgetModel::SetWidgetItems(const SelectionWidgetEntries& items) {
    if (items.empty()) {
        return;
    }
    _selectionWidgetItems = items;
    // Nulls go, but repeats stay, unlike in AddWidgetItems; this is why _listed is a multiset. A
    // list of nothing but nulls passes the test above and empties the model.
    std::erase(_selectionWidgetItems, nullptr);
    _listed.clear();
    for (const SelectionWidgetEntry& item : _selectionWidgetItems) {
        _listed.insert(item.get());
    }
    RaisePropertyChanged(kSelectedItemList);
}

void SelectionWidgetModel::RemoveWidgetItem(const SelectionWidgetEntry& item) {
    const auto found = std::ranges::find(_selectionWidgetItems, item);
    if (found != _selectionWidgetItems.end()) {
        _selectionWidgetItems.erase(found);
        // Erasing by iterator takes out one occurrence, matching the one taken from the vector.
        // Erasing by key would drop them all: after removing A from {A, A}, the remaining A would
        // no longer count as listed.
        _listed.erase(_listed.find(item.get()));
        RaisePropertyChanged(kSelectedItemList);
    }
}

std::unique_ptr<SelectionWidgetModel> SelectionWidgetModelComponent::CreateModel() {
    auto model = std::make_unique<SelectionWidgetModel>();
    if (!_items.empty()) {
        model->SetWidgetItems(_items);
        model->SetSelectedItem(_items.front());
    }
    return model;
}

void SelectionWidgetModelComponent::Describe(
    platform::TypeBuilder<SelectionWidgetModelComponent>& type) {
    type.Field("_items", &SelectionWidgetModelComponent::_items);
}

void SelectionWidgetModelControl::SetActiveItem(const std::string& id) {
    if (SelectionWidgetModel* model = Model()) {
        const auto found = std::ranges::find(model->ItemList(), id, &SelectionWidgetItem::ID);
        // The empty ID is tested separately, since an entry whose own ID is empty would otherwise
        // be found and selected.
        model->SetSelectedItem(id.empty() || found == model->ItemList().end() ? nullptr : *found);
    }
}

void SelectionWidgetModelControl::Describe(
    platform::TypeBuilder<SelectionWidgetModelControl>& type) {
    using Self = SelectionWidgetModelControl;
    type.Base<DirectReference<SelectionWidgetModelComponent>>()
        .Handler("SetActiveItem", Overload<const std::string&>(&Self::SetActiveItem))
        .Handler("SetActiveItem", Overload<const SelectionWidgetEntry&>(&Self::SetActiveItem))
        .Handler("AddItem", &Self::AddItem)
        .Handler("AddItems", &Self::AddItems)
        .Handler("RemoveItem", &Self::RemoveItem)
        .Handler("SetItemList", &Self::SetItemList);
}

}
