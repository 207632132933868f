/*
 * Checks the scrolling value picker and the selection list, from the values they hold to the rows
 * they show and where they rest. A picker such as IntItemSelection fills a VerticalSelectionWidget
 * on the same object, which makes the rows, while the selection list shares one model among its
 * control, view, dropdown and scroll handler. Scroll positions run from 1 at the first row to 0 at
 * the last, and the tests let time run where a glide has to end. The later tests have rows change
 * the list while it is being built, where the shown rows must still match the entries.
 */
#include "platform/ui/controls/ScrollView.h"
#include "ui/UiTest.h"
#include "ui/pickers/ItemSelection.h"
#include "ui/selection/UISelectionWidgetDropdown.h"
#include "ui/selection/UISelectionWidgetScrollbarHandler.h"

#include "support/Scaling.h"

#include <fmt/format.h>

namespace orvanta {
namespace {

class PickerTest : public UiTest {
protected:
    // Puts the given picker type on the value-picker template and returns it. The fields follow a
    // comma and close the component, so they have to hold at least one entry and must not end with
    // a comma.
    template <class Picker>
    Picker& LoadPicker(const std::string& fields) {
        LoadUi(
            R"({"name": "Picker", "template": "templates/ui/value-picker", "rect": {"Width": 200}, "components": {")" +
            NameOf(typeid(Picker)) + R"(": {"_verticalSelectionWidget": ".", )" + fields + "}}}");
        return Ui<Picker>("Picker");
    }

    VerticalSelectionWidget& Widget() { return Ui<VerticalSelectionWidget>("Picker"); }
    float Position() { return Ui<ScrollView>("Picker").NormalizedPosition(); }

    // Keeps the order of the entries, so callers that do not care about it have to compare without
    // order.
    static std::vector<std::string> IDs(const SelectionWidgetEntries& entries) {
        std::vector<std::string> ids;
        std::ranges::transform(entries, std::back_inserter(ids), &SelectionWidgetItem::ID);
        return ids;
    }
    // The IDs that the model holds, against which ShownIDs gives those that the view made rows
    // for. The two differ if a change during building was lost or a row was left behind.
    std::vector<std::string> ListedIDs() {
        return IDs(Ui<SelectionWidgetModelComponent>("Widget").Model()->ItemList());
    }
    std::vector<std::string> ShownIDs() {
        return IDs(Ui<SelectionWidgetModelView>("Widget").ShownItems());
    }
};

TEST_F(PickerTest, ReportsItsFirstValueThenItsDefaultAndGlidesThere) {
    auto& picker =
        LoadPicker<FloatItemSelection>(R"("_values": [1.5, 2.25, 3], "DefaultValue": 2.25)");
    Recorder values(picker.ValueChanged());
    // Initialize reports the first value, 1.5, and then the default, 2.25. The 7 is not among the
    // values, so SetValue reports nothing.
    picker.Initialize();
    picker.SetValue(7);
    EXPECT_THAT(values.values, ElementsAre(1.5f, 2.25f));
    Step(3);
    // The glide starts at 1 and ends at 0.5, the middle of three rows, so after a few steps it
    // must lie strictly between.
    EXPECT_THAT(Position(), testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));
    Run(1);
    EXPECT_EQ(Position(), 0.5f);
}

// Each row that is added looks its ID up among those there, as does each removal.
TEST_F(PickerTest, FindingItemsByIDGrowsLinearlyWithTheRows) {
    // The picker is loaded before the work is returned, so the work consists of lookups alone. Ten
    // rounds over all rows grow fourfold if each lookup is constant, and sixteenfold if it
    // searches the list.
    const double growth = GrowthOverFourfold(400, [&](int count) {
        std::string values;
        for (int index = 0; index < count; ++index) {
            values += fmt::format("{}{}", index == 0 ? "" : ", ", index);
        }
        LoadPicker<FloatItemSelection>(R"("_values": [)" + values + "]").Initialize();
        return [this] {
            VerticalSelectionWidget& widget = Widget();
            for (int round = 0; round < 10; ++round) {
                for (const auto& item : widget.GetItems()) {
                    ASSERT_EQ(widget.GetItem(item->ID()), item.get());
                }
            }
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    // A copy of the list keeps the removed item alive, so its ID can still be asked for after
    // Unset.
    const VerticalSelectionWidget::Items items = Widget().GetItems();
    Widget().Unset(items[5]);
    EXPECT_EQ(Widget().GetItem(items[5]->ID()), nullptr);
    // What followed the removed item moves up from 6 to 5, so an index kept by ID has to be
    // renewed. The larger scene had 4 * 400 = 1600 rows, and one is gone.
    EXPECT_EQ(Widget().GetIndex(items[6]->ID()), 5);
    EXPECT_EQ(Widget().ItemCount(), 1599);
}

TEST_F(PickerTest, SortingTheRowsGrowsNoFasterThanTheSortItself) {
    const double growth = GrowthOverFourfold(400, [&](int count) {
        std::string values;
        for (int index = 0; index < count; ++index) {
            // Mixes the values without repeating one, since 7 shares no factor with 400 or 1600.
            // With 400 rows they run 0, 7, 14 and so on to 399, and then go on with 6.
            values += fmt::format("{}{}", index == 0 ? "" : ", ", index * 7 % count);
        }
        LoadPicker<FloatItemSelection>(R"("_values": [)" + values + "]").Initialize();
        return [this] {
            // Turning the order round each time leaves no call with a list that is already sorted.
            // A sort of n log n steps takes about 4.9 times as long for 1600 rows as for 400, a
            // quadratic one 16 times.
            for (int round = 0; round < 5; ++round) {
                Widget().SetOrdering(VerticalSelectionWidgetOrder::Ascending);
                Widget().SetOrdering(VerticalSelectionWidgetOrder::Descending);
            }
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    // The rows stand in the items' order, the largest value first.
    const auto& rows = Find("Ui/Picker/Viewport/Content").GetTransform().Children();
    const VerticalSelectionWidget::Items items = Widget().GetItems();
    ASSERT_EQ(rows.size(), items.size());
    // The first two and the last row are enough to show a list left in the other order or only
    // partly moved. The casts give the list one element type, which its deduction needs.
    for (const std::size_t index : {std::size_t{0}, std::size_t{1}, rows.size() - 1}) {
        EXPECT_EQ(rows[index]->Owner().GetComponent<VerticalSelectionWidgetUIItem>()->Title(),
                  items[index]->Title());
    }
    EXPECT_GT(items.front()->CompareTo(*items.back()), 0);
}

TEST_F(PickerTest, AddingEntriesToASelectionModelGrowsLinearlyWithTheEntries) {
    const double growth = GrowthOverFourfold(3000, [](int count) {
        SelectionWidgetEntries entries;
        for (int index = 0; index < count; ++index) {
            entries.push_back(std::make_shared<SelectionWidgetItem>());
        }
        // The entries are captured by copy, as the local list is gone when the work runs. The
        // model is made inside, so each run starts from an empty one.
        return [entries] {
            SelectionWidgetModel model;
            model.AddWidgetItems(entries);
            // Adding the same entries again must change nothing, and each has to be recognised
            // without a search through the list.
            model.AddWidgetItems(entries);
            model.RemoveWidgetItem(entries[1]);
            // An entry that was removed counts as new again and goes to the end, not back to its
            // old place.
            model.AddWidgetItem(entries[1]);
            ASSERT_EQ(model.ItemList().size(), entries.size());
            EXPECT_EQ(model.ItemList().back(), entries[1]);
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

TEST_F(PickerTest, SnapsToTheNearestRowTakesTapsAndStopsAtItsEnds) {
    auto& picker = LoadPicker<IntItemSelection>(
        R"("_values": [10, 20, 30, 40, 50], "_initalizeOnStart": true)");
    // Rows are 48 high and the content moves with the pointer, so 110 upwards is about 2.3 rows.
    // The nearest is two rows on, from 10 to 30, and 30 is the middle of five, at 0.5.
    Drag({640, 320}, {640, 430}, 30);
    EXPECT_EQ(picker.GetValue(), 30);
    Run(1);
    EXPECT_EQ(Position(), 0.5f);

    // y grows upwards, so 48 less than the centre is the next row down, 40.
    TapAt({640, 360 - 48});
    EXPECT_EQ(picker.GetValue(), 40);
    Run(1);

    // A drag of 400 would pass more than eight rows, but only one is left, so the picker stops at
    // 50.
    Drag({640, 300}, {640, 700});
    Run(1);
    EXPECT_EQ(picker.GetValue(), 50);
    EXPECT_EQ(Position(), 0);
}

TEST_F(PickerTest, ASingleValueStaysSelectedAndIsWrittenInTheLanguage) {
    SetUpLanguages();
    auto& picker = LoadPicker<IntItemSelection>(
        R"("_values": [4500], "_format": "N0", "_initalizeOnStart": true)");
    Drag({640, 320}, {640, 430});
    Run(1);
    EXPECT_EQ(picker.GetValue(), 4500);
    // With one row there is nothing to scroll, and the position has to be a plain 0 even after a
    // drag.
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Ui<Text>("Row").Content(), "4.500");
    LocalisationManager::Instance()->SetLanguage("en", false);
    // The row is written again by the change of language itself; no step runs in between.
    EXPECT_EQ(Ui<Text>("Row").Content(), "4,500");
}

TEST_F(PickerTest, AFormatThatCannotWriteNumbersLeavesTheValuesPlain) {
    SetUpLanguages();
    LoadPicker<IntItemSelection>(
        R"("_values": [4500], "_format": "Q2", "_initalizeOnStart": true)");
    Step();
    EXPECT_EQ(Ui<Text>("Row").Content(), "4500");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::HasSubstr(
                    R"(Picker (IntItemSelection) cannot write its values with its _format "Q2")")));
}

TEST_F(PickerTest, RemovingTheSelectedItemSelectsItsNeighbourAndClearingReportsOnce) {
    auto& picker = LoadPicker<StringItemSelection>(
        R"("_values": ["b", "d", "a", "c"], "_initalizeOnStart": true)");
    Widget().SetOrdering(VerticalSelectionWidgetOrder::Ascending);
    // Sorted, the items are a, b, c, d, and b is selected as the first value given. Removing it
    // selects c, which takes its place.
    Widget().Unset(Widget().GetItems()[1]);
    EXPECT_EQ(picker.GetValue(), "c");
    // The first call goes from c to d and the second stays there, as the end does not wrap. With d
    // removed there is no item after it, so the choice falls back to c.
    Widget().SetNextItem();
    Widget().SetNextItem();
    Widget().Unset(Widget().GetItems().back());
    EXPECT_EQ(picker.GetValue(), "c");
    // Set refuses an item that the widget already holds.
    EXPECT_FALSE(Widget().Set(Widget().GetItems().front()));

    Recorder selections(Widget().SelectionChanged());
    Widget().Clear();
    // One report with no item, rather than one for each neighbour that would be selected as the
    // items go.
    EXPECT_THAT(selections.values, ElementsAre(std::tuple(&Widget(), nullptr)));
}

TEST_F(PickerTest, AListenerThatThrowsOnceLeavesThePickerSortingAndAnnouncing) {
    const auto throwOnce = [] {
        // The flag is shared, so a copy of the listener does not throw a second time, and it is
        // set before the throw so that the next call passes.
        return [thrown = std::make_shared<bool>(false)] {
            if (!std::exchange(*thrown, true)) {
                throw std::runtime_error("fault");
            }
        };
    };
    auto& picker = LoadPicker<StringItemSelection>(R"("_values": ["b", "d", "a", "c"])");
    Widget().SetOrdering(VerticalSelectionWidgetOrder::Ascending);
    Recorder values(picker.ValueChanged());
    Recorder updates(Widget().GUIUpdateRequested());
    const auto titles = [&] {
        std::vector<std::string> shown;
        for (const auto& item : Widget().GetItems()) {
            shown.push_back(item->Title());
        }
        return shown;
    };

    Widget().SelectionChanged().Add(nullptr, throwOnce());
    EXPECT_ANY_THROW(picker.Initialize());
    // The first call was broken off by the listener. The second must do the whole work, with no
    // guard left set that would hold back the sorting or the announcements, and b is reported just
    // once.
    picker.Initialize();
    EXPECT_THAT(titles(), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(values.values, ElementsAre("b"));
    EXPECT_GT(updates.Count(), 0);

    Widget().ItemCountChanged().Add(nullptr, throwOnce());
    EXPECT_ANY_THROW(picker.Clear());
    // Clear was broken off as well, and the widget still has to move from b to c and say so.
    Widget().SetNextItem();
    EXPECT_THAT(values.values, ElementsAre("b", "c"));
}

TEST_F(PickerTest, APickerWhoseRowFillsItAgainAsItIsMadeShowsEachValueOnce) {
    LoadUi(
        R"({"name": "Picker", "template": "templates/ui/value-picker", "rect": {"Width": 200}, "components": {
        "IntItemSelection": {"_verticalSelectionWidget": ".", "_values": [1, 2, 3]},
        "VerticalSelectionWidget": {"_itemTemplate": {"template": "templates/ui/value-picker-row", "components": {
            "LifecycleEvent": {"_onActivate": [{"to": "/Ui/Picker", "call": "Initialize"}]}}}}}})");
    // Each row calls Initialize on the picker as it is activated, so the list is filled again
    // while it is being filled. Both counts below have to be 3: one for the items, one for the row
    // objects, which would show rows left from an outer round.
    Ui<IntItemSelection>("Picker").Initialize();
    Step();
    // Each row is a new object, so the wiring finds no call repeated: it nests too deep.
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Wired calls nest too deep")));
    EXPECT_EQ(Widget().ItemCount(), 3);
    EXPECT_EQ(Find("Ui/Picker/Viewport/Content").GetTransform().ChildCount(), 3);
}

/// A dropdown with the entries b, a and c, sorted by their titles, b selected.
const std::string kSelectionWidget =
    R"({"name": "Title", "components": {"Text": {}, "UILocalisedText": {"_reference": ".", "_sID": "A"}}},
    {"name": "List", "template": "templates/ui/scroll-view", "rect": {"Size": [200, 100]}},
    {"name": "Widget", "components": {
      "SelectionWidgetModelComponent": {"_items": [{"_id": "b", "_titleID": "B"}, {"_id": "a", "_titleID": "A"}, {"_id": "c", "_titleID": "C"}]},
      "SelectionWidgetModelControl": {"_modelComponent": "."},
      "SelectionWidgetModelView": {"_modelComponent": ".", "_widgetControl": ".", "_sorting": "Ascending", "_itemContainer": "List/Viewport/Content",
        "_templateWidgetItem": {"template": "templates/ui/button", "with": {"id": "A", "onClick": [{"call": "OnClicked"}]},
                                "components": {"UISelectionWidgetItem": {"_localisationTitles": ["Label"]}}}},
      "UISelectionWidgetDropdown": {"_modelComponent": ".", "_title": "Title", "_dropdownPanel": "List"},
      "UISelectionWidgetScrollbarHandler": {"_modelComponent": ".", "_scrollRect": "List", "_widgetBuilder": "."}}})";

TEST_F(PickerTest, ASortedSelectionListScrollsToTheShownRowInEachLanguage) {
    SetUpLanguages();
    LoadUi(kSelectionWidget);
    auto& handler = Ui<UISelectionWidgetScrollbarHandler>("Widget");
    // In the first language b is Wagen and sorts last, so the list rests at its end, 0. In English
    // its title sorts first, so the same selection lies at 1 and the list has to move although no
    // one chose anything.
    Run(3);
    EXPECT_EQ(Ui<Text>("Title").Content(), "Wagen");
    EXPECT_EQ(handler.ScrollValue(), 0);

    LocalisationManager::Instance()->SetLanguage("en", false);
    Ui<UISelectionWidgetDropdown>("Widget").SetDropdownOpened(true);
    Run(3);
    EXPECT_EQ(handler.ScrollValue(), 1);

    // The list is 100 high around y 360, so this point lies in its lower part, on the row for
    // Roof. Choosing it also closes the dropdown.
    TapAt({640, 330});
    EXPECT_EQ(Ui<Text>("Title").Content(), "Roof");
    EXPECT_FALSE(Find("Ui/List").Active());
}

TEST_F(PickerTest, ASelectionListSwitchedOffAsItGlidesRestsOnTheRowAndGlidesAgainWhenOn) {
    LoadUi(kSelectionWidget);
    auto& handler = Ui<UISelectionWidgetScrollbarHandler>("Widget");
    Run(3);
    // No languages are set up, and the rows stand as the entries are listed: b at 1, a at 0.5 and
    // c at 0.
    ASSERT_EQ(handler.ScrollValue(), 1);
    Ui<SelectionWidgetModelControl>("Widget").SetActiveItem("c");
    // Two steps leave the glide unfinished, so the 0 read after switching off has to come from the
    // deactivation.
    Step(2);
    Find("Ui/Widget").SetActive(false);
    EXPECT_EQ(handler.ScrollValue(), 0);

    Find("Ui/Widget").SetActive(true);
    Ui<SelectionWidgetModelControl>("Widget").SetActiveItem("a");
    Run(3);
    EXPECT_EQ(handler.ScrollValue(), 0.5f);
}

TEST_F(PickerTest, ASelectionListGlidesToItsTopForAnEntryItDoesNotList) {
    const auto outsider = std::make_shared<SelectionWidgetItem>(SelectionWidgetItem{"d", "D"});
    const struct {
        const char* name;
        std::function<void(SelectionWidgetModelControl&, const SelectionWidgetEntry& selected)>
            change;
    } cases[] = {
        {"the selected entry removed",
         [](SelectionWidgetModelControl& control, const SelectionWidgetEntry& selected) {
             control.RemoveItem(selected);
         }},
        {"an unlisted entry selected",
         [&](SelectionWidgetModelControl& control, const SelectionWidgetEntry&) {
             control.SetActiveItem(outsider);
         }},
    };
    // The languages matter here: they sort b last, so the list starts at 0 and the way to the top,
    // 1, can be seen. Without them b would already be at the top.
    SetUpLanguages();
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        LoadUi(kSelectionWidget);
        auto& handler = Ui<UISelectionWidgetScrollbarHandler>("Widget");
        Run(3);
        ASSERT_EQ(handler.ScrollValue(), 0);
        change(Ui<SelectionWidgetModelControl>("Widget"),
               Ui<SelectionWidgetModelComponent>("Widget").Model()->SelectedItem());
        Run(3);
        EXPECT_EQ(handler.ScrollValue(), 1);
    }
}

/// A list of the entries b and a, b selected, whose rows hold a state that shows the selection and
/// the hooks that a case gives them.
std::string HookedSelectionWidget(const std::string& rowComponents,
                                  const std::string& items = R"([{"_id": "b"}, {"_id": "a"}])") {
    // Relay adds the entry d when its state turns true. It stays true afterwards, so rows that are
    // built again and write true once more add nothing further. The row components follow a comma
    // and must not be empty.
    return R"({"name": "List", "rect": {}},
        {"name": "Relay", "components": {"BoolState": {"ValueChangedToTrue": [
            {"to": "/Ui/Widget:SelectionWidgetModelControl", "call": "AddItem", "with": {"_id": "d"}}]}}},
        {"name": "Widget", "components": {
          "SelectionWidgetModelComponent": {"_items": )" +
           items + R"(},
          "SelectionWidgetModelControl": {"_modelComponent": "."},
          "SelectionWidgetModelView": {"_modelComponent": ".", "_widgetControl": ".", "_itemContainer": "List",
            "_templateWidgetItem": {"name": "Row", "components": {"UISelectionWidgetItem": {"_stateActive": "."}, )" +
           rowComponents + "}}}}}";
}

TEST_F(PickerTest, ASelectionListThatARowChangesAsItIsBuiltShowsTheNewListOnce) {
    // With no rows given, a new entry each time: a new row each time as well, which the wiring cuts
    // as nesting too deep.
    const struct {
        const char* name;
        std::string rowComponents;
        std::string items;
        // The number of entries that must remain: b, a and the added d make 3, and a list set to x
        // alone makes 1. No number means that the calls are cut off by the limit on nesting, where
        // only the match between model and view is checked.
        std::optional<std::size_t> rows;
    } cases[] = {
        {"the selected row's state adds an entry through another state",
         R"("BoolState": {"ValueChangedToTrue": [{"to": "/Ui/Relay:BoolState", "call": "Value", "with": true}]})",
         R"([{"_id": "b"}, {"_id": "a"}])", 3},
        {"the selected row sets a list of one entry",
         R"("BoolState": {"ValueChangedToTrue": [{"to": "/Ui/Widget:SelectionWidgetModelControl", "call": "SetItemList", "with": [{"_id": "x"}]}]})",
         R"([{"_id": "b"}, {"_id": "a"}, {"_id": "c"}])", 1},
        {"each row adds an entry as it is switched on",
         R"("BoolState": {}, "LifecycleEvent": {"_onActivate": [{"to": "/Ui/Widget:SelectionWidgetModelControl", "call": "AddItem", "with": {"_id": "d"}}]})",
         R"([{"_id": "b"}, {"_id": "a"}])", std::nullopt},
    };
    for (const auto& [name, rowComponents, items, rows] : cases) {
        SCOPED_TRACE(name);
        LoadUi(HookedSelectionWidget(rowComponents, items));
        Step();
        if (rows) {
            EXPECT_EQ(ListedIDs().size(), *rows);
        } else {
            EXPECT_THAT(log.TakeErrors(),
                        ElementsAre(testing::HasSubstr("Wired calls nest too deep")));
        }
        EXPECT_THAT(ShownIDs(), testing::UnorderedElementsAreArray(ListedIDs()));
        // The object's children are counted as well, as rows of a building round that was
        // overtaken might hang there without the view knowing of them.
        EXPECT_EQ(Find("Ui/List").GetTransform().ChildCount(), ListedIDs().size());
    }
}

TEST_F(PickerTest, ASelectionListThatARowChangesAsTheSelectionMovesShowsTheNewListOnce) {
    LoadUi(HookedSelectionWidget(
        R"("BoolState": {"ValueChangingFromTrue": [{"to": "/Ui/Relay:BoolState", "call": "Value", "with": true}]})"));
    Step();
    EXPECT_EQ(ListedIDs().size(), 2);
    // Moving to a turns off the state of b's row, whose hook adds d through Relay in the middle of
    // the change. The list must grow from 2 to 3 with no row doubled.
    Ui<SelectionWidgetModelControl>("Widget").SetActiveItem("a");
    EXPECT_EQ(ListedIDs().size(), 3);
    EXPECT_THAT(ShownIDs(), testing::UnorderedElementsAreArray(ListedIDs()));
    EXPECT_EQ(Find("Ui/List").GetTransform().ChildCount(), 3);
}

// Two picker templates, each a row whose rows are the other: every row made would make a row of the
// other kind below it, level under level, until the stack ran out. The first row that would be a
// copy inside a copy of itself is refused with one error, and the app goes on and switches off.
TEST_F(PickerTest, PickerTemplatesWhoseRowsCopyEachOtherStopAtTheFirstCopyOfACopy) {
    const auto picker = [](const std::string& name, const std::string& rows) {
        return fmt::format(
            R"({{"name": "{}", "rect": {{"Height": 48}}, "components": {{
            "Text": {{}}, "VerticalSelectionWidgetUIItem": {{"_text": "."}},
            "VerticalSelectionWidget": {{"_itemContainer": ".", "_itemTemplate": "{}"}},
            "FloatItemSelection": {{"_verticalSelectionWidget": ".", "_initalizeOnStart": true,
                "_values": [1], "DefaultValue": 1}}}}}})",
            name, rows);
    };
    // The parent is inactive, so the templates do not start filling themselves; only their copies
    // below Start do.
    LoadUi(R"({"name": "Templates", "active": false, "children": [)" +
           picker("A", "/Ui/Templates/B") + "," + picker("B", "/Ui/Templates/A") + "]}," +
           R"({"name": "Start", "components": {"VerticalSelectionWidget": {"_itemContainer": ".",
           "_itemTemplate": "/Ui/Templates/A"}, "FloatItemSelection": {"_verticalSelectionWidget": ".",
           "_initalizeOnStart": true, "_values": [1], "DefaultValue": 1}}})");
    Run(1);
    // Start, its row A and the row B in that. The next row would be an A inside an A, which is
    // where it stops.
    EXPECT_EQ(Find("Ui/Start").Hierarchy().size(), 3u);
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre("[VerticalSelectionWidget] Ui/Start/A/B: _itemTemplate names "
                    "Ui/Templates/A, of which Ui/Start/A above is a copy: nothing is copied"));
    Find("Ui").SetActive(false);
    Step();
}

}
}
