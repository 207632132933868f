#include "platform/ui/controls/ScrollView.h"
#include "ui/UiTest.h"
#include "ui/pickers/ItemSelection.h"
#include "ui/selection/UISelectionWidgetDropdown.h"
#include "ui/selection/UISelectionWidgetScrollbarHandler.h"

namespace orvanta {
namespace {

class PickerTest : public UiTest {
protected:
    template <class Picker>
    Picker& LoadPicker(const std::string& fields) {
        LoadUi(
            R"({"name": "Picker", "template": "templates/ui/value-picker", "rect": {"Width": 200}, "components": {")" +
            NameOf(typeid(Picker)) + R"(": {"_verticalSelectionWidget": ".", )" + fields + "}}}");
        return Ui<Picker>("Picker");
    }

    VerticalSelectionWidget& Widget() { return Ui<VerticalSelectionWidget>("Picker"); }
    float Position() { return Ui<ScrollView>("Picker").NormalizedPosition(); }
};

TEST_F(PickerTest, ReportsItsFirstValueThenItsDefaultAndGlidesThere) {
    auto& picker =
        LoadPicker<FloatItemSelection>(R"("_values": [1.5, 2.25, 3], "DefaultValue": 2.25)");
    Recorder values(picker.ValueChanged());
    picker.Initialize();
    picker.SetValue(7);
    EXPECT_THAT(values.values, ElementsAre(1.5f, 2.25f));
    Step(3);
    EXPECT_THAT(Position(), testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));
    Run(1);
    EXPECT_EQ(Position(), 0.5f);
}

TEST_F(PickerTest, SnapsToTheNearestRowTakesTapsAndStopsAtItsEnds) {
    auto& picker = LoadPicker<IntItemSelection>(
        R"("_values": [10, 20, 30, 40, 50], "_initalizeOnStart": true)");
    Drag({640, 320}, {640, 430}, 30);
    EXPECT_EQ(picker.GetValue(), 30);
    Run(1);
    EXPECT_EQ(Position(), 0.5f);

    TapAt({640, 360 - 48});
    EXPECT_EQ(picker.GetValue(), 40);
    Run(1);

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
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Ui<Text>("Row").Content(), "4.500");
    LocalisationManager::Instance()->SetLanguage("en", false);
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
    Widget().Unset(Widget().GetItems()[1]);
    EXPECT_EQ(picker.GetValue(), "c");
    Widget().SetNextItem();
    Widget().SetNextItem();
    Widget().Unset(Widget().GetItems().back());
    EXPECT_EQ(picker.GetValue(), "c");
    EXPECT_FALSE(Widget().Set(Widget().GetItems().front()));

    Recorder selections(Widget().SelectionChanged());
    Widget().Clear();
    EXPECT_THAT(selections.values, ElementsAre(std::tuple(&Widget(), nullptr)));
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
    Run(3);
    EXPECT_EQ(Ui<Text>("Title").Content(), "Wagen");
    EXPECT_EQ(handler.ScrollValue(), 0);

    LocalisationManager::Instance()->SetLanguage("en", false);
    Ui<UISelectionWidgetDropdown>("Widget").SetDropdownOpened(true);
    Run(3);
    EXPECT_EQ(handler.ScrollValue(), 1);

    TapAt({640, 330});
    EXPECT_EQ(Ui<Text>("Title").Content(), "Roof");
    EXPECT_FALSE(Find("Ui/List").Active());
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

}
}
