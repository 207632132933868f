/*
 * Keeps a list of pairs, an item and the row made for it, along with one selected ID. Adding and
 * removing change the pairs first, then settle the selection, and end in UpdateGUI, which
 * recolours the rows and sends out the selected ID. Clicks on a row and changes of an item come
 * back through listeners that are added for the pair and removed with it. Batches hold back the
 * GUI updates of their single steps, and an adding batch the sorting too, and catch up at the end.
 * Lookups by ID use an index that must be marked stale when pairs move.
 */
#include "ui/pickers/VerticalSelectionWidget.h"

#include "content_framework/Elements.h"
#include "core/values/FlagScope.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {

OptionalText VerticalSelectionWidgetUIItem::Title() const {
    return _text ? OptionalText(_text->Content()) : std::nullopt;
}

void VerticalSelectionWidgetUIItem::SetTitle(const std::string& title) {
    Elements::SetText(_text, title);
}

// Changes just the text's colour; the row's scene object is not switched on or off.
void VerticalSelectionWidgetUIItem::SetActive(bool active) {
    Elements::SetColor(_text, active ? _colorActive : _colorInactive);
}

void VerticalSelectionWidgetUIItem::Describe(
    platform::TypeBuilder<VerticalSelectionWidgetUIItem>& type) {
    using Self = VerticalSelectionWidgetUIItem;
    type.Field("_text", &Self::_text)
        .Field("_colorActive", &Self::_colorActive)
        .Field("_colorInactive", &Self::_colorInactive)
        .Property("Title", &Self::Title, &Self::SetTitle)
        .Handler("Active", &Self::SetActive)
        .Handler("OnClicked", &Self::OnClicked);
}

bool VerticalSelectionWidget::Set(const std::shared_ptr<Item>& item) {
    if (!item || GetItem(item->ID())) {
        return false;
    }
    // Read before the row is made, because a hook that empties the list leaves no item behind to
    // find, just a higher count.
    const std::uint64_t batches = _batches;
    VerticalSelectionWidgetUIItem* row = CreateUIItem(item->Title());
    // The row's hooks may have filled or emptied the list, which then stands as they left it.
    if (row && (batches != _batches || GetItem(item->ID()))) {
        platform::DestroyNow(&row->Owner());
        return false;
    }
    if (!row) {
        return false;
    }
    _itemMap.push_back({item, row});
    // The new pair stands at the end, so a current index needs one more entry; a stale one is
    // built anew anyway.
    if (!_indexStale) {
        _indexOfID.try_emplace(item->ID(), ItemCount() - 1);
    }
    item->ItemChanged().Add(this, &VerticalSelectionWidget::HandleItemChanged);
    _itemCountChanged.Raise(this, ItemCount());
    Sort();
    if (ItemCount() == 1) {
        SetSelectedID(item->ID());
    }
    // After the sort, so that listeners who ask for the selected item's index get its final one.
    UpdateGUI();
    return true;
}

// In an empty list the first item given is selected before the sort: C, A, B in ascending order
// leaves C selected, at index 2.
void VerticalSelectionWidget::Set(const Items& items) {
    if (items.empty()) {
        return;
    }
    const std::uint64_t batch = ++_batches;
    {
        const ValueScope unsorted(_ordering, VerticalSelectionWidgetOrder::Unsorted);
        const FlagScope quiet(_preventGUIUpdate);
        for (const auto& item : items) {
            if (batch != _batches) {
                return;
            }
            Set(item);
        }
    }
    // Outside the scope, since Sort returns at once while the ordering is Unsorted.
    Sort();
    UpdateGUI();
}

// Goes by identity: another object with the same ID is refused, as is null.
bool VerticalSelectionWidget::Unset(const std::shared_ptr<Item>& item) {
    VerticalSelectionWidgetUIItem* row = GetUIItem(item.get());
    if (!row) {
        return false;
    }
    const bool wasSelected = item->ID() == _selectedID;
    // Looked up while the item still has an index. It is null for the only item, and the selection
    // then becomes kNoSelection.
    const Item* successor = GetNextItem(item->ID(), _getNextMode, true);
    const int successorID = successor ? successor->ID() : kNoSelection;

    row->Clicked().Remove(this, &VerticalSelectionWidget::HandleUIItemClicked);
    // Inactive at once, so that the row takes no room until it is destroyed.
    row->Owner().SetActive(false);
    platform::Destroy(&row->Owner());
    item->ItemChanged().RemoveAll(this);
    std::erase_if(_itemMap, [&](const Mapping& each) { return each.item == item || !each.item; });
    // Marked before the selection changes, because announcing it looks up IDs whose places have
    // moved.
    _indexStale = true;
    if (wasSelected) {
        SetSelectedID(successorID);
    }
    _itemCountChanged.Raise(this, ItemCount());
    UpdateGUI();
    return true;
}

void VerticalSelectionWidget::Unset(const Items& items) {
    if (items.empty()) {
        return;
    }
    ++_batches;
    // The selection may move several times below: with 1, 2, 3 and 1 selected, removing 1 and 2
    // moves it to 2 and then to 3, and just 3 is announced.
    const int selectedBefore = _selectedID;
    {
        const FlagScope unannounced(_preventSelectedIDChangeInvoke);
        const FlagScope quiet(_preventGUIUpdate);
        for (const auto& item : items) {
            Unset(item);
        }
    }
    if (_selectedID != selectedBefore) {
        // The single removals have stored the new ID already, so without this SetSelectedID would
        // take it for unchanged and stay silent.
        _selectedIDForceSet = true;
        SetSelectedID(_selectedID);
    }
    UpdateGUI();
}

// The ID is not checked against the list: one that is not there is stored as well and announced
// with a null item, as kNoSelection is after a Clear.
void VerticalSelectionWidget::SetSelectedID(int id) {
    if (!_selectedIDForceSet && id == _selectedID) {
        return;
    }
    _selectedIDForceSet = false;
    _selectedID = id;
    if (!_preventSelectedIDChangeInvoke) {
        AnnounceSelection();
    }
}

void VerticalSelectionWidget::AnnounceSelection() {
    // The rows show the new selection before its listeners run.
    UpdateGUI();
    _selectionChanged.Raise(this, GetItem(_selectedID));
}

void VerticalSelectionWidget::SelectItem(const Item* item) {
    if (item) {
        SetSelectedID(item->ID());
    }
}

// Going to Unsorted keeps the order of the last sort, as the order of arrival is not stored.
void VerticalSelectionWidget::SetOrdering(VerticalSelectionWidgetOrder ordering) {
    if (std::exchange(_ordering, ordering) != ordering) {
        Sort();
        UpdateGUI();
    }
}

// Returns a list of its own, so that Clear can walk it while _itemMap shrinks.
VerticalSelectionWidget::Items VerticalSelectionWidget::GetItems() const {
    Items items;
    std::ranges::transform(_itemMap, std::back_inserter(items), &Mapping::item);
    return items;
}

VerticalSelectionWidget::Item* VerticalSelectionWidget::GetItem(int id) const {
    const Mapping* mapping = GetMapping(id);
    return mapping ? mapping->item.get() : nullptr;
}

// Points into _itemMap, so the result holds only until pairs are added, removed or sorted.
const VerticalSelectionWidget::Mapping* VerticalSelectionWidget::GetMapping(int id) const {
    const int index = GetIndex(id);
    return index < 0 ? nullptr : &_itemMap[index];
}

VerticalSelectionWidgetUIItem* VerticalSelectionWidget::GetUIItem(const Item* item) const {
    const int index = item ? GetIndex(item->ID()) : -1;
    return index >= 0 && _itemMap[index].item.get() == item ? _itemMap[index].row.Get() : nullptr;
}

// An item must keep its ID while it is in the list, since the index goes on answering for the old
// one until it is rebuilt.
int VerticalSelectionWidget::GetIndex(int id) const {
    if (_indexStale) {
        _indexStale = false;
        _indexOfID.clear();
        for (int index = 0; index < ItemCount(); ++index) {
            _indexOfID.try_emplace(_itemMap[index].item->ID(), index);
        }
    }
    const auto found = _indexOfID.find(id);
    return found == _indexOfID.end() ? -1 : found->second;
}

int VerticalSelectionWidget::GetID(int index) const {
    return index >= 0 && index < ItemCount() ? _itemMap[index].item->ID() : -1;
}

// With three rows, a step of 1 from index 2 gives (2 + 1 + 3) % 3 = 0 when repeating. Clamped it
// gives 2 again, so SetNextItem changes nothing there, or with excludeSelf 2 - 1 = 1. Adding the
// count keeps a step of -1 from index 0 from going negative.
int VerticalSelectionWidget::GetNeighbourIndex(int id, int step, GetNextMode mode,
                                               bool excludeSelf) const {
    const int index = GetIndex(id);
    const int count = ItemCount();
    if (index < 0 || (excludeSelf && count < 2)) {
        return -1;
    }
    if (mode == GetNextMode::Repeat) {
        return (index + step + count) % count;
    }
    const int neighbour = platform::Clamp(index + step, 0, count - 1);
    return excludeSelf && neighbour == index ? index - step : neighbour;
}

// Null unless the template carries the row component. The row starts in the inactive colour and
// gets the active one from UpdateGUI once its pair is in the list.
VerticalSelectionWidgetUIItem* VerticalSelectionWidget::CreateUIItem(const std::string& title) {
    platform::DropOriginalHolding(_itemTemplate, _itemContainer, *this, "_itemTemplate");
    const auto* pattern =
        _itemTemplate ? _itemTemplate->GetComponent<VerticalSelectionWidgetUIItem>() : nullptr;
    VerticalSelectionWidgetUIItem* row =
        pattern ? platform::Instantiate(*pattern, _itemContainer) : nullptr;
    if (!row) {
        return nullptr;
    }
    row->SetTitle(title);
    row->SetActive(false);
    row->Clicked().Add(this, &VerticalSelectionWidget::HandleUIItemClicked);
    return row;
}

void VerticalSelectionWidget::UpdateGUI() {
    // A held back update is not remembered, so whoever sets the flag must call this again
    // afterwards.
    if (_preventGUIUpdate) {
        return;
    }
    for (const auto& [item, row] : _itemMap) {
        if (row) {
            row->SetActive(item->ID() == _selectedID);
        }
    }
    _guiUpdateRequested.Raise(this, SelectedID());
}

void VerticalSelectionWidget::Sort() {
    if (_ordering == VerticalSelectionWidgetOrder::Unsorted) {
        return;
    }
    std::ranges::stable_sort(_itemMap, [](const Mapping& a, const Mapping& b) {
        return a.item->CompareTo(*b.item) < 0;
    });
    if (_ordering == VerticalSelectionWidgetOrder::Descending) {
        std::ranges::reverse(_itemMap);
    }
    _indexStale = true;
    std::vector<platform::Transform*> rows;
    rows.reserve(_itemMap.size());
    // Handed over in list order, so that the rows on screen match the indexes that GetIndex gives.
    for (const Mapping& mapping : _itemMap) {
        if (mapping.row) {
            rows.push_back(&mapping.row->GetTransform());
        }
    }
    platform::Transform::MoveLast(rows);
}

// A new title may mean a new place, hence the sort and the update that follow it.
void VerticalSelectionWidget::HandleItemChanged(Item* item) {
    const int index = GetIndex(item->ID());
    if (index >= 0 && _itemMap[index].row) {
        _itemMap[index].row->SetTitle(item->Title());
        Sort();
        UpdateGUI();
    }
}

void VerticalSelectionWidget::HandleUIItemClicked(VerticalSelectionWidgetUIItem* row) {
    const auto found =
        std::ranges::find(_itemMap, row, [](const Mapping& each) { return each.row.Get(); });
    // A row that no pair holds clears the selection.
    SetSelectedID(found == _itemMap.end() ? kNoSelection : found->item->ID());
}

void VerticalSelectionWidget::Describe(platform::TypeBuilder<VerticalSelectionWidget>& type) {
    using Self = VerticalSelectionWidget;
    // Fields are registered as bare members and properties by their accessors, so a write to
    // Ordering also sorts and updates the GUI, while one to _ordering does not.
    type.Field("_itemContainer", &Self::_itemContainer)
        .Field("_itemTemplate", &Self::_itemTemplate)
        .Field("_ordering", &Self::_ordering)
        .Field("_getNextMode", &Self::_getNextMode)
        .Property("SelectedID", &Self::SelectedID, &Self::SetSelectedID)
        .Property("Ordering", &Self::Ordering, &Self::SetOrdering)
        .Property("ItemCount", &Self::ItemCount)
        .Handler("Clear", &Self::Clear)
        .Handler("SetNextItem", &Self::SetNextItem)
        .Handler("SetPreviousItem", &Self::SetPreviousItem);
}

}
