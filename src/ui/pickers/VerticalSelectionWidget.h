#pragma once

#include <unordered_map>

#include "platform/ui/text/Text.h"
#include "ui/pickers/VerticalSelectionWidgetItem.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace orvanta {

enum class VerticalSelectionWidgetOrder { Unsorted, Ascending, Descending };
enum class GetNextMode { Clamp, Repeat };

/// The row of one item. Its button is wired to OnClicked.
class VerticalSelectionWidgetUIItem final : public platform::Component {
public:
    OptionalText Title() const;
    void SetTitle(const std::string& title);
    void SetActive(bool active);

    Event<VerticalSelectionWidgetUIItem*>& Clicked() { return _clicked; }
    void OnClicked() { _clicked.Raise(this); }

    static void Describe(platform::TypeBuilder<VerticalSelectionWidgetUIItem>& type);

private:
    Ref<platform::Text> _text;
    Color _colorActive = Color::White();
    Color _colorInactive{0.5f, 0.5f, 0.5f, 1};
    Event<VerticalSelectionWidgetUIItem*> _clicked;
};

/// A list of items with a row each, of which at most one is selected. The first item to arrive in
/// an empty list is; when the selected one leaves, its neighbour is.
class VerticalSelectionWidget final : public platform::Component {
public:
    using Item = VerticalSelectionWidgetItem;
    using Items = std::vector<std::shared_ptr<Item>>;

    static constexpr int kNoSelection = std::numeric_limits<int>::max();

    /// False for null, for an ID that is held already, and when no row can be made.
    bool Set(const std::shared_ptr<Item>& item);
    void Set(const Items& items);
    bool Unset(const std::shared_ptr<Item>& item);
    /// Announces a changed selection once, at the end.
    void Unset(const Items& items);
    void Clear() { Unset(GetItems()); }

    int SelectedID() const { return _selectedID; }
    void SetSelectedID(int id);
    void SetNextItem() { SelectItem(GetNextItem(_selectedID, _getNextMode, false)); }
    void SetPreviousItem() { SelectItem(GetPreviousItem(_selectedID, _getNextMode, false)); }

    VerticalSelectionWidgetOrder Ordering() const { return _ordering; }
    void SetOrdering(VerticalSelectionWidgetOrder ordering);

    int ItemCount() const { return static_cast<int>(_itemMap.size()); }
    Items GetItems() const;
    Item* GetItem(int id) const;
    /// Both answer -1 for what is not in the list.
    int GetIndex(int id) const;
    int GetID(int index) const;

    Event<VerticalSelectionWidget*, Item*>& SelectionChanged() { return _selectionChanged; }
    Event<VerticalSelectionWidget*, int>& ItemCountChanged() { return _itemCountChanged; }
    /// With the selected ID, whenever that item's place may have changed.
    Event<VerticalSelectionWidget*, int>& GUIUpdateRequested() { return _guiUpdateRequested; }

    static void Describe(platform::TypeBuilder<VerticalSelectionWidget>& type);

private:
    struct Mapping {
        std::shared_ptr<Item> item;
        Ref<VerticalSelectionWidgetUIItem> row;
    };

    /// -1 at a clamped end and for what is not in the list. With `excludeSelf` the answer is
    /// never the item itself: a clamped list hands over to the other side at its ends.
    int GetNextIndex(int id, GetNextMode mode, bool excludeSelf) const {
        return GetNeighbourIndex(id, 1, mode, excludeSelf);
    }
    int GetPreviousIndex(int id, GetNextMode mode, bool excludeSelf) const {
        return GetNeighbourIndex(id, -1, mode, excludeSelf);
    }
    int GetNeighbourIndex(int id, int step, GetNextMode mode, bool excludeSelf) const;
    Item* GetNextItem(int id, GetNextMode mode, bool excludeSelf) const {
        return ItemAt(GetNextIndex(id, mode, excludeSelf));
    }
    Item* GetPreviousItem(int id, GetNextMode mode, bool excludeSelf) const {
        return ItemAt(GetPreviousIndex(id, mode, excludeSelf));
    }
    Item* ItemAt(int index) const { return index < 0 ? nullptr : _itemMap[index].item.get(); }
    const Mapping* GetMapping(int id) const;
    /// The row of the pair that holds this very item.
    VerticalSelectionWidgetUIItem* GetUIItem(const Item* item) const;
    void SelectItem(const Item* item);
    void AnnounceSelection();
    VerticalSelectionWidgetUIItem* CreateUIItem(const std::string& title);
    void UpdateGUI();
    void Sort();
    void HandleItemChanged(Item* item);
    void HandleUIItemClicked(VerticalSelectionWidgetUIItem* row);

    Ref<platform::RectTransform> _itemContainer;
    Ref<platform::SceneObject> _itemTemplate;
    VerticalSelectionWidgetOrder _ordering = VerticalSelectionWidgetOrder::Unsorted;
    GetNextMode _getNextMode = GetNextMode::Clamp;
    std::vector<Mapping> _itemMap;
    /// Where each ID stands in _itemMap, so that a lookup does not walk the list. Built again when
    /// it is next needed after the list was sorted or shortened.
    mutable std::unordered_map<int, int> _indexOfID;
    mutable bool _indexStale = false;
    int _selectedID = kNoSelection;
    bool _preventSelectedIDChangeInvoke = false;
    /// Has the next write of the selected ID announce it even if it is the same.
    bool _selectedIDForceSet = false;
    bool _preventGUIUpdate = false;
    /// Counts the batches of Set and Unset, so that one that a row's hook ran inside an adding is
    /// seen.
    std::uint64_t _batches = 0;
    Event<VerticalSelectionWidget*, Item*> _selectionChanged;
    Event<VerticalSelectionWidget*, int> _itemCountChanged;
    Event<VerticalSelectionWidget*, int> _guiUpdateRequested;
};

}
