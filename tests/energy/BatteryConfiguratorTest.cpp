/*
 * Drives the battery configurator as a whole, from a made-up resource and scene to the model, the
 * pickers, the result labels and the 3D stack. Start installs the resource and then loads the
 * scene; after that a test changes inputs through the controls, the pickers or the dragged handle,
 * and reads back the selection, the labels or the positions of the copies. The table forms a chain
 * in which insolation decides the powers, power the consumptions, and consumption the list of
 * autarkies. Model changes are guarded for a frame, so the order of Step calls matters in the
 * picker tests.
 */
#include "content_framework/localisation/UILocalisedText.h"
#include "energy/ConfiguratorTest.h"
#include "energy/EnergyTypes.h"
#include "energy/battery/model/BatteryInputValuesControl.h"
#include "energy/battery/panels/BatteryInputValuesDisplay.h"
#include "energy/battery/stack/BatteryMatrixControl.h"
#include "energy/battery/stack/QV7AnimationKlappe.h"
#include "ui/pickers/ItemSelection.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Autarkies are indexed by the number of packs: two packs read index 2, which is 50 in the first
// list, and ten packs read 72. The consumption 4000 appears under both powers, in a different
// place each time, which lets tests tell a kept value from a first item.
constexpr std::string_view kTable = R"([
    {"_insolation": 900, "_powerInfo": [
        {"_power": 4, "_consumptionInfo": [
            {"_consumption": 3000, "_autarkies": [30, 40, 50, 55, 60, 62, 64, 66, 68, 70, 72, 73, 74]},
            {"_consumption": 4000, "_autarkies": [25, 35, 45]}]},
        {"_power": 6, "_consumptionInfo": [
            {"_consumption": 5000, "_autarkies": [1, 2, 3]},
            {"_consumption": 4000, "_autarkies": [4, 5, 6]}]}]},
    {"_insolation": 1100, "_powerInfo": [
        {"_power": 8, "_consumptionInfo": [{"_consumption": 6000, "_autarkies": [7, 8, 9]}]}]}])";

// The axis marks lie 2, 3 and 4 units from the stack, so code that used their distance instead of
// their direction would misplace the copies. Some tests replace pieces of this text by exact
// match, so the template entries and the Base object must keep their spelling.
constexpr std::string_view kScene = R"([
    {"name": "View", "position": [10.6, 2, 0], "template": "templates/orbit_preset",
     "with": {"distance": 6, "elevation": 10}},
    {"name": "Rig", "template": "templates/orbit_camera", "with": {"preset": "View"}},
    {"name": "Logic", "components": {
        "ChapterBatteryConfigurator": {},
        "BatteryConfiguratorModelComponent": {"_chapterBatteryConfigurator": "."},
        "BatteryInputValuesControl": {"_chapterBatteryConfigurator": "."},
        "BatteryOutputValuesControl": {"_batteryInputValuesControl": "."},
        "BatteryMatrixControl": {},
        "BatteryConfiguratorCalculation": {"_batteryOutputValuesControl": "."},
        "BatteryInputValuesDisplay": {"_batteryInputValuesControl": ".",
            "_selectionSystemPower": "Screen/Powers", "_selectionConsumption": "Screen/Consumptions",
            "_selectionTopology": "Screen/Topologies"},
        "BatteryConfiguratorValueDisplay": {
            "_textBase": "Screen/Base", "_textPacks": "Screen/Packs", "_textWidth": "Screen/Width",
            "_textHeight": "Screen/Height", "_textCapacity": "Screen/Capacity",
            "_textPerformance": "Screen/Power", "_textAutarky": "Screen/Autarky",
            "_textTopology": "Screen/Topology"},
        "BatteryConfiguratorHintText": {"_uiLocalisedText": "Screen/Hint"}}},
    {"name": "Stack", "position": [10, 1, 0], "components": {
        "BatteryMatrixQV7Base": {"_template": "/Base", "_root": ".", "_axisX": "X"},
        "BatteryMatrixQV7Packs": {"_template": "/Pack", "_root": ".", "_axisX": "X", "_axisY": "Y"},
        "BatteryMatrixQV7Top": {"_template": "/Top", "_root": ".", "_axisX": "X", "_axisY": "Y"},
        "BatteryMatrixUIHandle": {"_batteryMatrixControl": "/Logic", "_transformHandleTarget": "Corner", "_root": ".",
            "_axisX": "X", "_axisY": "Y", "_axisZ": "Z"}},
     "children": [{"name": "X", "position": [2, 0, 0]}, {"name": "Y", "position": [0, 3, 0]},
                  {"name": "Z", "position": [0, 0, -4]}, {"name": "Corner"}]},
    {"name": "Base"}, {"name": "Pack"}, {"name": "Top"},
    {"name": "Screen", "template": "templates/ui/screen", "children": [
        {"name": "$name", "template": "templates/ui/value-picker",
         "components": {"IntItemSelection": {"_verticalSelectionWidget": "."}},
         "each": [{"name": "Powers"}, {"name": "Consumptions"}]},
        {"name": "Topologies", "template": "templates/ui/value-picker",
         "components": {"StringItemSelection": {"_verticalSelectionWidget": "."}}},
        {"name": "$name", "template": "templates/ui/label",
         "each": [{"name": "Base"}, {"name": "Packs"}, {"name": "Width"}, {"name": "Height"},
                  {"name": "Capacity"}, {"name": "Power"}, {"name": "Autarky"}, {"name": "Topology"}]},
        {"name": "Hint", "template": "templates/ui/label", "with": {"id": "NONE"}},
        {"name": "Handle", "rect": {"Width": 40, "Height": 40}, "components": {"Image": {}, "CanvasGroup": {},
            "UILink2DToTransform": {"_transformTarget": "/Stack/Corner", "_disableWhenBehindCamera": false},
            "UIHandle": {"_dragBeginExtended": [{"to": "/Stack", "call": "HandleUIDragStart"}],
                         "_draggingExtended": [{"to": "/Stack", "call": "HandleUIDrag"}]}}}]}])";

class BatteryConfiguratorTest : public ConfiguratorTest {
protected:
    // The resource must be in place before the scene loads, since the components take their limits
    // and sizes from it. Sizes are given in millimetres, while labels and positions come out in
    // metres.
    void Start(int rowLimit = 10, int columnLimit = 4, std::string_view table = kTable,
               std::string_view scene = kScene) {
        Install(ResourceObjectHelper::GetResourceDefinitionBatteryConfigurator(),
                fmt::format(R"({{
            "_batteryStackRowLimit": {}, "_batteryStackColumnLimit": {}, "_batteryWidthMM": 500,
            "_batteryPackHeightMM": 250, "_batteryBaseHeightMM": 150, "_batteryGapWidthMM": 20,
            "_batteryGapHeightMM": 10, "_batteryGroundDistanceMM": 30, "_performancePerPack": 800,
            "_capacityPerPack": 2400, "_insolationDefault": 1000, "_solarSystemPowerDefault": 6,
            "_insolationInfo": {}}})",
                            rowLimit, columnLimit, table));
        Load(scene);
        Step(2);
    }

    BatteryConfiguratorModel& Model() {
        return *Get<BatteryConfiguratorModelComponent>("Logic").Model();
    }
    BatteryInputValuesControl& Inputs() { return Get<BatteryInputValuesControl>("Logic"); }
    // Goes through the matrix control and not straight to the model, so the limits apply.
    void Resize(int rows, int columns) override {
        Get<BatteryMatrixControl>("Logic").SetBatterySystemMatrix(rows, columns);
    }

    // From the top of the table downwards, so a change at one place shows what happened to the
    // levels after it.
    std::array<int, 4> Selection() {
        return {Model().Insolation(), Model().SolarSystemPower(), Model().ConsumptionPerYear(),
                Model().BatterySystemAutarky()};
    }

    // The labels joined in this order, with a dash where there is no value.
    std::string Results() {
        return Texts(
            {"Base", "Packs", "Width", "Height", "Capacity", "Power", "Autarky", "Topology"});
    }
};

TEST_F(BatteryConfiguratorTest, AChoiceKeepsTheLevelsBelowItWhileTheTableHasThem) {
    Start();
    // The default insolation of 1000 is not in the table, and the selection starts at the first
    // entry of each level. The smallest system has two packs, hence autarky 50.
    EXPECT_THAT(Selection(), ElementsAre(900, 4, 3000, 50));

    Inputs().SetConsumption(4000);
    EXPECT_THAT(Selection(), ElementsAre(900, 4, 4000, 45));
    Inputs().SetSystemPower(6);
    // 4000 is kept because power 6 offers it as well, though only in second place; its list gives
    // 6 at index 2.
    EXPECT_THAT(Selection(), ElementsAre(900, 6, 4000, 6));
    Inputs().SetInsolation(1100);
    // Neither 6 nor 4000 exists under 1100, so both fall to the only entries there, 8 and 6000.
    EXPECT_THAT(Selection(), ElementsAre(1100, 8, 6000, 9));
    EXPECT_THAT(Model().SolarSystemPowerValues(), Optional(ElementsAre(8)));
    // An insolation the table lacks falls back to the first one, and the levels below follow.
    Inputs().SetInsolation(7);
    EXPECT_THAT(Selection(), ElementsAre(900, 4, 3000, 50));

    Recorder changes(Model().PropertyChanged());
    // 900 is already chosen, so the model must stay silent.
    Inputs().SetInsolation(900);
    EXPECT_EQ(changes.Count(), 0);
}

TEST_F(BatteryConfiguratorTest, TheSizeDecidesTheResultsTheTopologyAndTheHint) {
    struct Case {
        int rows;
        int columns;
        std::string results;
        std::string hint;
    };
    // With 5 x 2 the width is 2 * 0.5 + 0.02 = 1.02. The height is 0.03 ground distance, 0.15
    // base, 5 * 0.25 packs and 4 * 0.01 gaps, so 1.47. Ten packs give 10 * 2.4 = 24.0 and 10 * 0.8
    // = 8.0. A request of 0 x 0 is raised to two rows and one column, and 99 columns are cut to
    // four. Nine rows or four columns turn the topology to QV9, which shows dashes for capacity,
    // power and autarky, while eight rows are still QV7.
    const Case cases[] = {
        {0, 0, "1 2 0.50 0.69 4.8 1.6 50 QV7", "C_BATTERYCONFIG_NOTE"},
        {5, 2, "2 10 1.02 1.47 24.0 8.0 72 QV7", "C_BATTERYCONFIG_NOTE"},
        {4, 3, "3 12 1.54 1.21 28.8 9.6 - QV7", "C_BATTERYCONFIG_NOTE_NOAUTARKY"},
        {9, 1, "1 9 0.50 2.51 - - - QV9", "C_BATTERYCONFIG_NOTE_QV9"},
        {8, 1, "1 8 0.50 2.25 19.2 6.4 68 QV7", "C_BATTERYCONFIG_NOTE"},
        {2, 99, "4 8 2.06 0.69 - - - QV9", "C_BATTERYCONFIG_NOTE_QV9"},
    };
    Start();
    // All cases run on one model, so 8 x 1 after 9 x 1 also checks the way back to QV7.
    for (const Case& each : cases) {
        Resize(each.rows, each.columns);
        EXPECT_EQ(Results(), each.results);
        EXPECT_EQ(Get<UILocalisedText>("Screen/Hint").ID(), each.hint);
    }
}

TEST_F(BatteryConfiguratorTest, PickersReachTheModelButTheirEchoDoesNot) {
    Start();
    auto& consumptions = Get<IntItemSelection>("Screen/Consumptions");
    consumptions.SetValue(4000);
    ASSERT_EQ(Model().ConsumptionPerYear(), 4000);

    // Still the same frame as the change to 4000, so this report counts as an echo and is dropped,
    // although it names a valid power.
    Get<IntItemSelection>("Screen/Powers").SetValue(6);
    EXPECT_EQ(Model().SolarSystemPower(), 4) << "the frame of a model change is guarded";
    // Ends the guarded frame; without it the next part would start with the guard still up.
    Step();

    // This refills the consumption picker, which reports its first item, 5000.
    Inputs().SetSystemPower(6);
    // Gives the picker time to settle. Had its report of 5000 reached the model, the consumption
    // would no longer be 4000.
    Run(1);
    EXPECT_THAT(consumptions.Values(), ElementsAre(5000, 4000));
    EXPECT_EQ(consumptions.GetValue(), 4000);
    EXPECT_EQ(Model().ConsumptionPerYear(), 4000);
}

TEST_F(BatteryConfiguratorTest, TheTopologyPickerListsTheGivenCodesAndIgnoresItsOwnRebuild) {
    Start();
    auto& topologies = Get<StringItemSelection>("Screen/Topologies");
    // The table holds no topologies, so the picker stays empty until codes are given.
    EXPECT_THAT(topologies.Values(), testing::IsEmpty());
    Inputs().SetTopologyValues({"QV7", "QV9", "DC"});
    EXPECT_THAT(topologies.Values(), ElementsAre("QV7", "QV9", "DC"));
    EXPECT_EQ(topologies.GetValue(), "QV7");
    Resize(9, 1);
    // The picker follows the model here: nine rows changed the topology, and nobody touched the
    // picker.
    EXPECT_EQ(topologies.GetValue(), "QV9");
    Step();

    // A new list rebuilds the picker, which reports its first item and then the model's.
    Recorder reports(topologies.ValueChanged());
    Inputs().SetTopologyValues({"DC", "QV9"});
    Run(1);
    // The picker does report DC on the way, and still the model keeps QV9, because reports during
    // a rebuild are not taken as a choice.
    EXPECT_THAT(reports.values, ElementsAre("DC", "QV9"));
    EXPECT_EQ(Model().Topology().value_or(""), "QV9");

    // This is a real choice, made after the rebuild has settled. With DC the dashes give way to
    // numbers for nine packs: 9 * 2.4 = 21.6, 9 * 0.8 = 7.2 and autarky 70 at index 9.
    topologies.SetValue("DC");
    EXPECT_EQ(Results(), "1 9 0.50 2.51 21.6 7.2 70 DC");
}

TEST_F(BatteryConfiguratorTest, TheStackShowsItsSizeWithTheHandleOnItsCorner) {
    Start(5, 3);
    // The scene's own four children plus copies for the largest size, made once at the start:
    // three bases, 4 * 3 packs and three tops. A later resize only shows or hides them.
    EXPECT_EQ(Find("Stack").GetTransform().ChildCount(), 4 + 3 + 12 + 3);

    Resize(3, 2);

    // Three rows show two rows of packs, because the top piece takes the place of the uppermost
    // pack in each column.
    EXPECT_THAT(ShownCopies("Stack"),
                testing::UnorderedElementsAre("Base_0", "Base_1", "Pack_0x0", "Pack_0x1",
                                              "Pack_1x0", "Pack_1x1", "Top_0", "Top_1"));
    // The second column lies 0.5 + 0.02 along the X direction and the base 0.03 above the ground.
    // Pack row 1 is at 0.03 + 0.15 + 0.01 + 0.26 = 0.45 above the stack's origin, and the top one
    // more step of 0.26 higher.
    ExpectAt("Stack/Base_1", {10.52f, 1.03f, 0});
    ExpectAt("Stack/Pack_1x1", {10.52f, 1.45f, 0});
    ExpectAt("Stack/Top_1", {10.52f, 1.71f, 0});
    // Half a width beyond the second column, 10.52 + 0.25, and as far along the Z mark, which
    // points to negative z.
    ExpectAt("Stack/Corner", {10.77f, 2.085f, -0.25f});
}

TEST_F(BatteryConfiguratorTest, ATemplateThatHoldsTheStackIsRefusedWithOneError) {
    // Copied into itself, each pack would take the earlier ones along; copied elsewhere, each base
    // would be a stack of its own that copies itself again.
    const struct {
        std::string_view from, to;
        std::vector<std::string> shown;
        std::string error;
    } cases[] = {
        {R"("_template": "/Pack")",
         R"("_template": ".")",
         {"Base_0", "Base_1", "Top_0", "Top_1"},
         "[BatteryMatrixQV7Packs] Stack: _template names Stack, which holds Stack where its copies "
         "go: nothing is copied"},
        {R"("_template": "/Base", "_root": ".")",
         R"("_template": ".", "_root": "/Place")",
         {"Pack_0x0", "Pack_0x1", "Pack_1x0", "Pack_1x1", "Top_0", "Top_1"},
         "[BatteryMatrixQV7Base] Stack: _template names Stack, which holds the "
         "BatteryMatrixQV7Base itself: nothing is copied"},
    };
    for (const auto& [from, to, shown, error] : cases) {
        std::string scene(kScene);
        // If the text is not found, replace throws, so a change to the scene's wording shows up
        // here at once.
        scene.replace(scene.find(from), from.size(), to);
        const std::string_view base = R"({"name": "Base"},)";
        scene.replace(scene.find(base), base.size(), R"({"name": "Base"}, {"name": "Place"},)");
        Start(4, 2, kTable, scene);
        Resize(3, 2);

        // Only the refused kind is absent; the other two are still built and shown at 3 x 2.
        EXPECT_THAT(ShownCopies("Stack"), testing::UnorderedElementsAreArray(shown)) << to;
        EXPECT_EQ(Find("Place").GetTransform().ChildCount(), 0) << to;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(error)) << to;
    }
}

TEST_F(BatteryConfiguratorTest, TheHandleResizesTheStackUnitByUnitWithinItsLimits) {
    Start(5, 3);
    // The targets are measured before the drag begins. The last two overshoot by 300 in both
    // directions, so only the limits can stop the stack at 5 x 3 and 2 x 1.
    const Vector2 fourByTwo = HandleAt(4, 2);
    const Vector2 threeByThree = HandleAt(3, 3);
    const Vector2 largest = HandleAt(5, 3) + Vector2(300, 300);
    const Vector2 smallest = HandleAt(2, 1) - Vector2(300, 300);

    EXPECT_THAT(DragHandle({fourByTwo, threeByThree, largest, smallest},
                           [&] {
                               return fmt::format("{}x{}", Model().BatterySystemRows(),
                                                  Model().BatterySystemColumns());
                           }),
                ElementsAre("4x2", "3x3", "5x3", "2x1"));
}

TEST_F(BatteryConfiguratorTest, TheSmallestSystemWinsOverALimitBelowIt) {
    // Limits of one row and no column lie below the smallest system of 2 x 1, which wins. With an
    // empty table only the autarky is missing, as capacity and power need nothing but the pack
    // count.
    Start(1, 0, "[]");
    Resize(7, 7);
    EXPECT_EQ(Results(), "1 2 0.50 0.69 4.8 1.6 - QV7");
}

TEST_F(BatteryConfiguratorTest, AbsurdLimitsBuildNothing) {
    // Multiplying these limits would overflow an int, so they have to be refused before any copy
    // is made, with one error that names the resource.
    Start(platform::kLargestInt, platform::kLargestInt);
    Resize(platform::kLargestInt, platform::kLargestInt);
    EXPECT_THAT(ShownCopies("Stack"), testing::IsEmpty());
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("chapter_batteryconfigurator.json")));
}

TEST_F(BatteryConfiguratorTest, WithoutAResourceItShowsDashes) {
    // Loads the scene without Start, so no resource is installed. Setting an input must still be
    // harmless, and sizes read zero.
    Load(kScene);
    Step(2);
    Inputs().SetConsumption(3000);
    EXPECT_EQ(Results(), "0 0 0.00 0.00 - - - QV7");
}

TEST_F(BatteryConfiguratorTest, TheFlapStaysWithinItsRange) {
    Load(R"([{"name": "Flap", "components": {
        "QV7AnimationKlappe": {"_transform": ".", "_range": {"_key": 10, "_value": 70}}}}])");
    // The range runs from 10 to 70 degrees about z: half way is 10 + 0.5 * 60 = 40, and progress
    // below 0 or above 1 is held at the ends.
    for (const auto& [progress, angle] : {std::pair{-1.0f, 10}, {0.5f, 40}, {1.5f, 70}}) {
        Get<QV7AnimationKlappe>("Flap").SetProgress(progress);
        EXPECT_NEAR(Find("Flap").GetTransform().LocalEulerAngles().z, angle, 0.01);
    }
}

}
}
