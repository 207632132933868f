#pragma once

#include "content_framework/model/BindableModel.h"
#include "content_framework/model/GenericControl.h"
#include "content_framework/model/GenericModelComponent.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvanta {

/// An entry of a selection list. Entries are told apart by identity, not by ID.
struct SelectionWidgetItem {
    static void Describe(platform::TypeBuilder<SelectionWidgetItem>& type);

    std::string ID;
    /// A localisation ID.
    std::string Title;
};

using SelectionWidgetEntry = std::shared_ptr<SelectionWidgetItem>;
using SelectionWidgetEntries = std::vector<SelectionWidgetEntry>;
using SelectionWidgetItemArgumentEvent = Event<SelectionWidgetEntry>;

/// A list of entries and the selected one, which need not be among them.
class SelectionWidgetModel final : public BindableModel {
public:
    static constexpr std::string_view kSelectedItem = "SelectedItem";
    static constexpr std::string_view kSelectedItemList = "SelectedItemList";

    const SelectionWidgetEntry& SelectedItem() const { return _selectedItem; }
    void SetSelectedItem(const SelectionWidgetEntry& item) {
        SetProperty(_selectedItem, item, kSelectedItem);
    }
    const SelectionWidgetEntries& ItemList() const { return _selectionWidgetItems; }

    /// Both pass over entries that are listed already.
    void AddWidgetItem(const SelectionWidgetEntry& item) { AddWidgetItems({item}); }
    void AddWidgetItems(const SelectionWidgetEntries& items);
    /// An empty list changes nothing.
    void SetWidgetItems(const SelectionWidgetEntries& items);
    void RemoveWidgetItem(const SelectionWidgetEntry& item);

private:
    SelectionWidgetEntry _selectedItem;
    SelectionWidgetEntries _selectionWidgetItems;
    /// The entries listed, so that adding one does not walk the list.
    std::unordered_multiset<const SelectionWidgetItem*> _listed;
};

/// Its model starts with the scene's entries, the first of them selected.
class SelectionWidgetModelComponent final : public GenericModelComponent<SelectionWidgetModel> {
public:
    static void Describe(platform::TypeBuilder<SelectionWidgetModelComponent>& type);

private:
    std::unique_ptr<SelectionWidgetModel> CreateModel() override;

    SelectionWidgetEntries _items;
};

class SelectionWidgetModelControl final
    : public GenericControlDirectReference<SelectionWidgetModel, SelectionWidgetModelComponent> {
public:
    /// An empty or unknown ID selects nothing.
    void SetActiveItem(const std::string& id);
    void SetActiveItem(const SelectionWidgetEntry& item) {
        Forward(&SelectionWidgetModel::SetSelectedItem, item);
    }
    void AddItem(const SelectionWidgetEntry& item) {
        Forward(&SelectionWidgetModel::AddWidgetItem, item);
    }
    void AddItems(const SelectionWidgetEntries& items) {
        Forward(&SelectionWidgetModel::AddWidgetItems, items);
    }
    void RemoveItem(const SelectionWidgetEntry& item) {
        Forward(&SelectionWidgetModel::RemoveWidgetItem, item);
    }
    void SetItemList(const SelectionWidgetEntries& items) {
        Forward(&SelectionWidgetModel::SetWidgetItems, items);
    }

    static void Describe(platform::TypeBuilder<SelectionWidgetModelControl>& type);

private:
    template <class Argument>
    void Forward(void (SelectionWidgetModel::*operation)(const Argument&),
                 const Argument& argument) {
        if (SelectionWidgetModel* model = Model()) {
            (model->*operation)(argument);
        }
    }
};

}
