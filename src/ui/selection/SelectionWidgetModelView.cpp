/*
 * Shows a selection model as a column of rows cloned from a template, sorted by translated title
 * if sorting is on. BuildUI makes the rows and records each beside its entry in _itemMap, which
 * clicks, marking and sorting then work from. A click goes out through the widget control, and
 * selection changes come back as marks on the rows. Rows can run code that changes the list in
 * mid-loop, so loops that call into them compare _builds with the number they started with and
 * stop if it has moved on.
 */
#include "ui/selection/SelectionWidgetModelView.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {

void UISelectionWidgetItem::SetTitleID(const std::string& id) {
    for (UILocalisedText* title : _localisationTitles) {
        Elements::SetTextID(title, id);
    }
}

void UISelectionWidgetItem::SetActive(bool active) {
    if (_stateActive) {
        _stateActive->SetValue(active);
    }
}

void UISelectionWidgetItem::Describe(platform::TypeBuilder<UISelectionWidgetItem>& type) {
    using Self = UISelectionWidgetItem;
    type.Field("_localisationTitles", &Self::_localisationTitles)
        .Field("_stateActive", &Self::_stateActive)
        .Handler("TitleID", &Self::SetTitleID)
        .Handler("Active", &Self::SetActive)
        .Handler("OnClicked", &Self::OnClicked);
}

void SelectionWidgetModelView::Register(SelectionWidgetModel* model) {
    SelectionWidgetViewBase::Register(model);
    LocalisationManager* manager = LocalisationManager::Instance();
    if (manager) {
        manager->LanguageChanged().AddOnce(this, &SelectionWidgetModelView::HandleLanguageChanged);
    }
    // BuildUI already sorts, but perhaps with a language cached earlier. The call after it stores
    // the manager's present language and sorts again.
    BuildUI();
    if (manager) {
        HandleLanguageChanged(manager->Language());
    }
}

void SelectionWidgetModelView::HandleLanguageChanged(LocalisationLanguage* language) {
    // Must be set before Sort, whose comparisons read the cached language.
    _language = language;
    Sort();
}

LocalisationLanguage* SelectionWidgetModelView::Language() {
    // A null language is not settled: each call asks the manager again until there is one.
    if (!_language) {
        if (const LocalisationManager* manager = LocalisationManager::Instance()) {
            _language = manager->Language();
        }
    }
    return _language;
}

int SelectionWidgetModelView::SortByLanguageIDs(const std::string& id1, const std::string& id2) {
    const LocalisationLanguage* language = Language();
    const OptionalText first = language ? language->GetText(id1) : std::nullopt;
    const OptionalText second = language ? language->GetText(id2) : std::nullopt;
    if (!first || !second) {
        // Texts that are missing sort before those that exist: with only id1 translated the result
        // is 1 - 0 = 1, so id1 comes after id2. With both missing it is 0, a tie.
        return static_cast<int>(first.has_value()) - static_cast<int>(second.has_value());
    }
    return platform::Culture::Current().Compare(*first, *second);
}

void SelectionWidgetModelView::Unregister(SelectionWidgetModel* model) {
    SelectionWidgetViewBase::Unregister(model);
    if (LocalisationManager* manager = LocalisationManager::InstanceQuery()) {
        manager->LanguageChanged().RemoveAll(this);
    }
}

SelectionWidgetEntries SelectionWidgetModelView::ShownItems() const {
    SelectionWidgetEntries items;
    std::ranges::transform(_itemMap, std::back_inserter(items), &Mapping::item);
    return items;
}

void SelectionWidgetModelView::HandleSelectionChanged() {
    // Held as a copy, so that the rows and the event get the same entry even if a row's listener
    // changes the selection in between.
    const SelectionWidgetEntry selected = Model()->SelectedItem();
    SetItemActive(selected);
    _activeChanged.Raise(selected);
}

void SelectionWidgetModelView::HandleUIWidgetClicked(UISelectionWidgetItem* row) {
    const auto found =
        std::ranges::find(_itemMap, row, [](const Mapping& each) { return each.row.Get(); });
    // A click marks no row here; it only asks the control for a new selection.
    if (_widgetControl && found != _itemMap.end()) {
        _widgetControl->SetActiveItem(found->item);
    }
}

void SelectionWidgetModelView::BuildUI() {
    platform::DropOriginalHolding(_templateWidgetItem, _itemContainer, *this,
                                  "_templateWidgetItem");
    const auto* pattern =
        _templateWidgetItem ? _templateWidgetItem->GetComponent<UISelectionWidgetItem>() : nullptr;
    if (!pattern || !_itemContainer) {
        return;
    }
    // A row's hooks and listeners may change the list, which builds the rows anew inside this
    // build; this one then leaves the rows to that one.
    const std::uint64_t build = ++_builds;
    // The map is emptied before any row is destroyed, so code run by the destruction finds no
    // half-removed rows, and a nested build does not walk the same vector.
    for (const Mapping& old : std::exchange(_itemMap, {})) {
        platform::DestroyNow(old.row ? &old.row->Owner() : nullptr);
    }
    // A copy, because a listener may change the model's list while this loop runs.
    const SelectionWidgetEntries items = Model()->ItemList();
    for (const SelectionWidgetEntry& item : items) {
        UISelectionWidgetItem* row = platform::Instantiate(*pattern, _itemContainer);
        // If this is build 5 and the new row's hooks change the list, build 6 runs inside
        // Instantiate and 5 no longer matches. The row is not in _itemMap yet, so build 6 could
        // not remove it and it has to be destroyed here.
        if (build != _builds) {
            platform::DestroyNow(row ? &row->Owner() : nullptr);
            return;
        }
        if (!row) {
            // Rows made so far are kept and still sorted below.
            break;
        }
        // Recorded before the calls that may run listeners. A nested build then finds this row in
        // the map and destroys it, which is why the checks below can simply return.
        _itemMap.push_back({item, row});
        row->Clicked().Add(this, &SelectionWidgetModelView::HandleUIWidgetClicked);
        row->SetTitleID(item->Title);
        if (build != _builds) {
            return;
        }
        row->SetActive(item == Model()->SelectedItem());
        if (build != _builds) {
            return;
        }
    }
    Sort();
}

void SelectionWidgetModelView::SetItemActive(const SelectionWidgetEntry& activeItem) {
    if (!activeItem) {
        return;
    }
    const std::uint64_t build = _builds;
    // Walks a copy, since a listener of SetActive may sort or rebuild _itemMap. The build number
    // then tells when the copied rows are out of date.
    const std::vector<Mapping> rows = _itemMap;
    for (const auto& [item, row] : rows) {
        if (build != _builds) {
            return;
        }
        if (row) {
            row->SetActive(item == activeItem);
        }
    }
}

void SelectionWidgetModelView::Sort() {
    // Unsorted rows keep the order of the model's list, and no sorting event is raised.
    if (_sorting == SortingOrder::Unsorted || _itemMap.empty()) {
        return;
    }
    // Ties keep their present order. Descending swaps the arguments instead of reversing the
    // result, so this holds both ways: titles B, A1, A2 with equal texts for A1 and A2 become A1,
    // A2, B ascending and stay B, A1, A2 descending. The model's own list is not reordered.
    std::ranges::stable_sort(_itemMap, [this](const Mapping& a, const Mapping& b) {
        return _sorting == SortingOrder::Descending
                   ? SortByLanguageIDs(b.item->Title, a.item->Title) < 0
                   : SortByLanguageIDs(a.item->Title, b.item->Title) < 0;
    });
    std::vector<platform::Transform*> rows;
    rows.reserve(_itemMap.size());
    for (const auto& [item, row] : _itemMap) {
        // A row may have been destroyed from outside while its mapping remains; only living rows
        // are moved, in sorted order.
        if (row) {
            rows.push_back(&row->GetTransform());
        }
    }
    platform::Transform::MoveLast(rows);
    // Listeners get the entries in their new order, including one whose row is gone, as ShownItems
    // reads the map and not the rows.
    _sortingChanged.Raise(ShownItems());
}

void SelectionWidgetModelView::Describe(platform::TypeBuilder<SelectionWidgetModelView>& type) {
    using Self = SelectionWidgetModelView;
    type.Base<SelectionWidgetViewBase>()
        .Field("_templateWidgetItem", &Self::_templateWidgetItem)
        .Field("_itemContainer", &Self::_itemContainer)
        .Field("_sorting", &Self::_sorting)
        .Field("_widgetControl", &Self::_widgetControl)
        .Field("_activeChanged", &Self::_activeChanged);
}

}
