#pragma once

#include "content_framework/localisation/UILocalisedText.h"
#include "content_framework/state/ValueStates.h"
#include "ui/selection/SelectionWidgetViewBase.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// The row of one entry. Its button is wired to OnClicked.
class UISelectionWidgetItem final : public platform::Component {
public:
    void SetTitleID(const std::string& id);
    void SetActive(bool active);

    Event<UISelectionWidgetItem*>& Clicked() { return _clicked; }
    void OnClicked() { _clicked.Raise(this); }

    static void Describe(platform::TypeBuilder<UISelectionWidgetItem>& type);

private:
    std::vector<Ref<UILocalisedText>> _localisationTitles;
    Ref<BoolState> _stateActive;
    Event<UISelectionWidgetItem*> _clicked;
};

/// Keeps a row for each entry, sorted by its title in the current language if asked, and marks the
/// selected one. With no entry selected the mark stays where it was.
class SelectionWidgetModelView final : public SelectionWidgetViewBase {
public:
    enum class SortingOrder { Unsorted, Ascending, Descending };

    /// The entries in the order of their rows.
    SelectionWidgetEntries ShownItems() const;
    SelectionWidgetItemArgumentEvent& ActiveChanged() { return _activeChanged; }
    /// With the shown entries.
    Event<SelectionWidgetEntries>& SortingChanged() { return _sortingChanged; }

    static void Describe(platform::TypeBuilder<SelectionWidgetModelView>& type);

private:
    struct Mapping {
        SelectionWidgetEntry item;
        Ref<UISelectionWidgetItem> row;
    };

    void Register(SelectionWidgetModel* model) override;
    void Unregister(SelectionWidgetModel* model) override;
    void HandleSelectionChanged() override;
    void HandleListChanged() override { BuildUI(); }
    void HandleUIWidgetClicked(UISelectionWidgetItem* row);
    void BuildUI();
    void SetItemActive(const SelectionWidgetEntry& activeItem);
    void Sort();
    /// Below 0 when the first text of the view's language comes first. A missing text comes
    /// before all others, and without a language every text is missing.
    int SortByLanguageIDs(const std::string& id1, const std::string& id2);
    void HandleLanguageChanged(LocalisationLanguage* language);
    /// The manager's current one until a language has been stored.
    LocalisationLanguage* Language();

    Ref<platform::SceneObject> _templateWidgetItem;
    Ref<platform::Transform> _itemContainer;
    SortingOrder _sorting = SortingOrder::Unsorted;
    Ref<SelectionWidgetModelControl> _widgetControl;
    Ref<LocalisationLanguage> _language;
    std::vector<Mapping> _itemMap;
    /// Counts the builds of the rows, so that one that a row's listener ran inside another is seen.
    std::uint64_t _builds = 0;
    SelectionWidgetItemArgumentEvent _activeChanged;
    Event<SelectionWidgetEntries> _sortingChanged;
};

}
