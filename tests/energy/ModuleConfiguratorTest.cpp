/*
 * Runs a field of modules from scene data and checks what a user would see: the copies shown, the
 * texts of the specs and the place of the handle. A change of size goes into
 * NxMMatrixConfigurator, which clamps it and announces it to the matrix, the handle and the specs;
 * dragging the handle sends a size back the same way. Most tests call Start first, which installs
 * the module figures, loads the scene and applies its size of 4 x 3. Tests of refused input alter
 * a copy of the scene's text before it is loaded.
 */
#include "energy/ConfiguratorTest.h"
#include "energy/grid/UIHandle.h"
#include "energy/indicators/FloatToFormatedString.h"
#include "energy/modules/ModuleMatrix.h"
#include "energy/modules/UIModuleConfiguratorSpecs.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "ui/anchored/UILink2DToTransform.h"
#include "ui/pickers/ItemSelection.h"

#include <chrono>

namespace orvanta {
namespace {

using testing::ElementsAre;

// Several tests swap exact pieces of this text, such as the two ranges and the object "Module". A
// piece that is respelled here is no longer found, and std::string::replace then throws
// std::out_of_range. In _matrixChanged the matrix stands before the handle, whose target is one of
// the matrix's copies. The ranges allow 6 x 4 modules at most.
constexpr std::string_view kScene = R"([
    {"name": "View", "position": [5, 1.5, 1.5], "template": "templates/orbit_preset",
     "with": {"distance": 16, "elevation": 10}},
    {"name": "Rig", "template": "templates/orbit_camera", "with": {"preset": "View"}},
    {"name": "Field", "components": {
        "ChapterModuleConfigurator": {"_uiModuleConfiguratorSpecs": ".",
            "_floatItemSelectionPowerPerModule": "Screen/Powers"},
        "UIModuleConfiguratorSpecs": {"_power": "Screen/Power", "_yield": "Screen/Yield",
            "_yield30years": "Screen/Lifetime", "_dimensionsX": "Screen/Width", "_dimensionsY": "Screen/Height"},
        "ModuleMatrix": {"_template": "/Module", "_root": ".", "_axisX": "X", "_axisY": "Y"},
        "ModuleConfiguratorHandleUI": {"_moduleMatrix": ".", "_uILink2DToTransform": "Screen/Handle",
            "_nxMMatrixConfigurator": "."},
        "NxMMatrixConfigurator": {"_matrixChanged": [
            {"to": ":ModuleMatrix", "call": "HandleMatrixChanged"},
            {"to": ":ModuleConfiguratorHandleUI", "call": "HandleMatrixChanged"},
            {"to": ":UIModuleConfiguratorSpecs", "call": "HandleMatrixChanged"}]},
        "NxMMatrixConfiguratorConfigure": {"matrixConfigurator": ".", "_n": 4, "_m": 3,
            "_nRange": {"_key": 1, "_value": 6}, "_mRange": {"_key": 1, "_value": 4}}},
     "children": [{"name": "X", "position": [2, 0, 0]}, {"name": "Y", "position": [0, 1, 1]}]},
    {"name": "Module"},
    {"name": "Screen", "template": "templates/ui/screen", "children": [
        {"name": "Powers", "template": "templates/ui/value-picker", "components": {
            "FloatItemSelection": {"_verticalSelectionWidget": ".",
                "_valueChanged": [{"to": "/Field:UIModuleConfiguratorSpecs", "call": "PowerPerModule"}]}}},
        {"name": "$name", "template": "templates/ui/label",
         "each": [{"name": "Power"}, {"name": "Yield"}, {"name": "Lifetime"}, {"name": "Width"},
                  {"name": "Height"}]},
        {"name": "Handle", "rect": {"Width": 40, "Height": 40}, "components": {"Image": {}, "CanvasGroup": {},
            "UILink2DToTransform": {"_transformTarget": "/Field", "_disableWhenBehindCamera": false},
            "UIHandle": {"_dragBeginExtended": [{"to": "/Field", "call": "HandleUIDragStart"}],
                         "_draggingExtended": [{"to": "/Field", "call": "HandleUIDrag"}]}}}]}])";

class ModuleConfiguratorTest : public ConfiguratorTest {
protected:
    // `insolation` is put into the resource file as raw JSON, so a test can pass "null" or an
    // object without values.
    void Start(std::string_view insolation = R"({"_values": [950]})",
               std::string_view scene = kScene) {
        // The resource is installed before the scene is loaded, so that its figures are there for
        // the components that read them.
        Install(ResourceObjectHelper::GetResourceDefinitionModuleConfigurator(),
                fmt::format(R"({{
            "_powerPerModule": {{"_values": [250, 300, 400], "_defaultValue": 300, "_calculationMultiplier": 0.001}},
            "_insolation": {}, "_moduleWidth": 1.7, "_moduleHeight": 1, "_moduleWidthHeightDecimals": 2,
            "_moduleDistanceHorizontal": 0.02, "_moduleDistanceVertical": 0.03, "_powerDecimals": 1}})",
                            insolation));
        Load(scene);
        // Applies the 4 x 3 and the ranges from the scene data; expectations after Start count
        // from that size.
        Get<NxMMatrixConfiguratorConfigure>("Field").Set();
        Step(2);
    }

    // The order of the names is the order of the figures in every expected string: power, yield,
    // lifetime, width, height.
    std::string Specs() { return Texts({"Power", "Yield", "Lifetime", "Width", "Height"}); }
    NxMMatrixConfigurator& Size() { return Get<NxMMatrixConfigurator>("Field"); }
    // HandleAt in the base class goes through this to find where the handle stands at a given
    // size.
    void Resize(int n, int m) override { Size().Set(n, m); }
};

TEST_F(ModuleConfiguratorTest, TheSpecsLeaveNoListenerOnTheLanguagesWhenRemoved) {
    Start();
    // The event belongs to the manager and not to the component, so the reference still holds
    // after the component is destroyed.
    const platform::EventBase& changed = LocalisationManager::Instance()->LanguageChanged();
    const std::size_t listening = changed.CodeListeners().size();
    platform::DestroyNow(&Get<UIModuleConfiguratorSpecs>("Field"));
    // Compared with the count before, since other components may listen to the same event.
    EXPECT_EQ(changed.CodeListeners().size(), listening - 1);
}

TEST_F(ModuleConfiguratorTest, TheSpecsFollowThePickerTheSizeAndTheLanguage) {
    Start();
    // 4 x 3 modules of 300 at a multiplier of 0.001 give 3.6, and 3.6 x 950 gives 3,420. The gaps
    // lie only between modules: 4 x 1.7 + 3 x 0.02 = 6.86 wide and 3 x 1 + 2 x 0.03 = 3.06 high.
    EXPECT_EQ(Specs(), "3.6 3,420 94,392 6.86 3.06");

    Get<FloatItemSelection>("Screen/Powers").SetValue(400);
    Size().Set(1, 1);
    // One module has no gap beside it, so its size is the plain 1.70 by 1.00; 0.4 x 950 = 380.
    EXPECT_EQ(Specs(), "0.4 380 10,488 1.70 1.00");

    // No frame is stepped before the texts are read, so the specs have to be written again within
    // this call.
    LocalisationManager::Instance()->SetLanguage("de", false);
    EXPECT_EQ(Specs(), "0,4 380 10.488 1,70 1,00");
}

TEST_F(ModuleConfiguratorTest, TheSizeIsClampedAndOnlyChangesAreAnnounced) {
    Start();
    Recorder changes(Size().MatrixChanged());

    // Clamped to 6 x 1, which differs from 4 x 3 and is announced. The next call asks for the same
    // 6 x 1 and is silent; SetM(2) makes the second announcement.
    Size().Set(9, 0);
    Size().Set(6, 1);
    Size().SetM(2);

    ASSERT_EQ(changes.Count(), 2);
    EXPECT_THAT((std::array{changes.values[0].N, changes.values[0].M, Size().N(), Size().M()}),
                ElementsAre(6, 1, 6, 2));
}

TEST_F(ModuleConfiguratorTest, TheFieldIsBuiltOnceAndShowsItsSize) {
    Start();
    const auto& field = Get<ModuleMatrix>("Field");

    Size().Set(2, 2);
    // Copies are named column x row and come row by row, the column running fastest.
    EXPECT_THAT(ShownCopies("Field"),
                ElementsAre("Module_0x0", "Module_1x0", "Module_0x1", "Module_1x1"));
    // The handle hangs on the last module shown, at column n - 1 and row m - 1.
    EXPECT_EQ(Get<UILink2DToTransform>("Screen/Handle").TransformTarget()->Owner().Name(),
              "Module_1x1");
    // This copy is hidden at 2 x 2 but already stands in its place: two steps of X and one of Y, 2
    // x (2, 0, 0) + (0, 1, 1) = (4, 1, 1).
    ExpectAt("Field/Module_2x1", {4, 1, 1});

    // The configurator may now go to 9 x 9, but the field keeps the 6 x 4 = 24 copies it was built
    // with and shows all of them.
    Size().Configure(9, 9, 1, 9, 1, 9);
    EXPECT_EQ(ShownCopies("Field").size(), 24u);
    // With six columns, a plain row-by-row index would turn column 6 of row 0 into Module_0x1, so
    // the column needs a check of its own.
    EXPECT_EQ(field.GetObjectInstance(6, 0), nullptr) << "not the first module of the next row";
    EXPECT_EQ(field.GetObjectInstance(-1, 1), nullptr);
}

TEST_F(ModuleConfiguratorTest, ARangeTooLongToBuildIsReportedAndBuildsNothing) {
    std::string scene(kScene);
    const std::string_view columns = R"("_key": 1, "_value": 6)";
    // Only the columns are lengthened: 65 x 4 is 260 copies of a single object, so the length of
    // the range is what counts here, not the number of objects.
    scene.replace(scene.find(columns), columns.size(), R"("_key": 1, "_value": 65)");
    Start(R"({"_values": [950]})", scene);
    Size().Set(2, 2);
    Size().Set(3, 1);
    EXPECT_THAT(ShownCopies("Field"), testing::IsEmpty());
    // Start and two further changes of size give one error between them.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Field")));
}

// A field whose copies pass the bound on objects is refused once: the steps of a drag do not build
// it again.
TEST_F(ModuleConfiguratorTest, AFieldTooLargeForTheObjectBoundIsRefusedOnceNotAtEveryStep) {
    std::string scene(kScene);
    for (const std::string_view range :
         {R"("_key": 1, "_value": 6)", R"("_key": 1, "_value": 4)"}) {
        scene.replace(scene.find(range), range.size(), R"("_key": 1, "_value": 64)");
    }
    // With its twelve parts a module is 13 objects, so 64 x 64 copies would be 53,248.
    std::string parts;
    for (int i = 0; i < 12; ++i) {
        parts += fmt::format(R"({}{{"name": "Part{}"}})", i ? "," : "", i);
    }
    const std::string_view module = R"({"name": "Module"})";
    scene.replace(scene.find(module), module.size(),
                  R"({"name": "Module", "children": [)" + parts + "]}");
    auto start = std::chrono::steady_clock::now();
    Start(R"({"_values": [950]})", scene);
    // Covers the installing, the loading and the first refusal, and is the measure for the steps
    // below.
    const auto first = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    start = std::chrono::steady_clock::now();
    // Each size differs from the one before, starting from 4 x 3, so every call is announced and
    // reaches the matrix.
    for (const auto& [n, m] : {std::pair{2, 2}, {3, 2}, {3, 3}, {4, 3}}) {
        Size().Set(n, m);
    }
    const auto steps = std::chrono::steady_clock::now() - start;
    EXPECT_LT(steps, first / 4);
    EXPECT_THAT(ShownCopies("Field"), testing::IsEmpty());
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(ModuleConfiguratorTest, ATemplateThatHoldsTheFieldIsRefusedWithOneErrorAndTheRestWorks) {
    // Each module would copy the ones before it: 1,536 objects for 3 x 3, and a hang for 6 x 4.
    // Copied elsewhere, each module would be a field of its own that copies itself again.
    const std::string_view holdsTheRoot = "holds {} where its copies go";
    const std::string_view holdsTheField = "holds the ModuleMatrix itself";
    // The first two roots lie within the template, Field itself and its child X; the third lies
    // outside it.
    for (const auto& [root, error] : {std::pair{std::string_view("."), holdsTheRoot},
                                      {"X", holdsTheRoot},
                                      {"/Place", holdsTheField}}) {
        std::string scene(kScene);
        const auto replace = [&](std::string_view from, std::string_view to) {
            scene.replace(scene.find(from), from.size(), to);
        };
        replace(R"("_template": "/Module", "_root": ".")",
                fmt::format(R"("_template": ".", "_root": "{}")", root));
        replace(R"("_key": 1, "_value": 6)", R"("_key": 1, "_value": 3)");
        replace(R"("_key": 1, "_value": 4)", R"("_key": 1, "_value": 3)");
        replace(R"({"name": "Module"},)", R"({"name": "Module"}, {"name": "Place"},)");
        Start(R"({"_values": [950]})", scene);
        Size().Set(2, 2);
        Size().Set(3, 1);

        // Field, X and Y, with no copy among them.
        EXPECT_EQ(Find("Field").Hierarchy().size(), 3u) << root;
        EXPECT_EQ(Find("Place").Hierarchy().size(), 1u) << root;
        // The specs still follow the size: 3 x 1 gives 0.9, 0.9 x 950 = 855 and 3 x 1.7 + 2 x 0.02
        // = 5.14.
        EXPECT_EQ(Specs(), "0.9 855 23,598 5.14 1.00") << root;
        // The path fills the placeholder of holdsTheRoot; holdsTheField has none, and fmt ignores
        // the spare argument.
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(fmt::format(
                        "[ModuleMatrix] Field: _template names Field, which {}: nothing is copied",
                        fmt::format(fmt::runtime(error), root == "." ? "Field" : "Field/X"))))
            << root;
    }
}

// Each module that is made asks for the field to be shown as it is being built, from its own
// activation: the field shows only the modules it has, and is whole once built.
TEST_F(ModuleConfiguratorTest, AModuleThatAsksForTheFieldWhileItIsBuiltFindsOnlyWhatIsMade) {
    std::string scene(kScene);
    const std::string_view module = R"({"name": "Module"})";
    scene.replace(scene.find(module), module.size(), R"({"name": "Module", "components": {
        "LifecycleEvent": {"_onActivate": [{"to": "/Field:NxMMatrixConfigurator", "call": "OnMatrixChanged"}]}}})");
    Start(R"({"_values": [950]})", scene);
    Size().Set(2, 2);
    EXPECT_THAT(ShownCopies("Field"),
                ElementsAre("Module_0x0", "Module_1x0", "Module_0x1", "Module_1x1"));
    // The calls made during the build have not started a second set: there are 6 x 4 copies, of
    // which four are shown.
    EXPECT_EQ(Get<ModuleMatrix>("Field").Instances().size(), 24u);
}

TEST_F(ModuleConfiguratorTest, TheHandleResizesTheFieldModuleByModuleWithinItsRanges) {
    Start();
    // The points are measured by setting each size and reading where the handle goes. The two
    // outer ones are pushed 300 pixels further, so that the drag must stop at 6 x 4 and 1 x 1.
    const Vector2 fiveByTwo = HandleAt(5, 2);
    const Vector2 twoByFour = HandleAt(2, 4);
    const Vector2 largest = HandleAt(6, 4) + Vector2(300, 300);
    const Vector2 smallest = HandleAt(1, 1) - Vector2(300, 300);
    // Measuring has left the field at 1 x 1; the step lets the handle move to 4 x 3 before the
    // finger takes it.
    Size().Set(4, 3);
    Step();

    const auto& handle = Get<platform::CanvasGroup>("Screen/Handle");
    EXPECT_THAT(
        DragHandle(
            {fiveByTwo, twoByFour, largest, smallest},
            [&] { return fmt::format("{}x{} at {}", Size().N(), Size().M(), handle.Alpha()); }),
        ElementsAre("5x2 at 0.5", "2x4 at 0.5", "6x4 at 0.5", "1x1 at 0.5"));
    // The handle is half transparent only while it is held.
    EXPECT_EQ(handle.Alpha(), 1);
    EXPECT_EQ(Get<UILink2DToTransform>("Screen/Handle").TransformTarget()->Owner().Name(),
              "Module_0x0");
}

TEST_F(ModuleConfiguratorTest, ADragStepBeginsADragOnlyWhereSceneDataGivesADragEvent) {
    // An empty "_dragging" list counts as given, unlike a key that is left out.
    for (const std::string dragging : {"", R"(, "_dragging": [])"}) {
        Load(R"([{"name": "Screen", "rect": {}, "components": {"Canvas": {}}, "children": [
            {"name": "Handle", "rect": {}, "components": {"UIHandle": {"_dragBeginExtended": [])" +
             dragging + "}}}]}]");
        auto& handle = Get<UIHandle>("Screen/Handle");
        Recorder begun(handle.DragBeginExtended());
        // A drag step with no begin before it.
        handle.OnDrag({});
        EXPECT_EQ(begun.Count(), dragging.empty() ? 0 : 1) << dragging;
        EXPECT_EQ(handle.DragBeginWasInvoked(), !dragging.empty());
    }
}

TEST_F(ModuleConfiguratorTest, AMissingValueListIsLoggedAndTheRestIsShown) {
    Start("null");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Resource insolation missing")));
    // Without insolation the yield and the lifetime figure are 0; power and dimensions do not
    // depend on it.
    EXPECT_EQ(Specs(), "3.6 0 0 6.86 3.06");
}

TEST_F(ModuleConfiguratorTest, AValueListThatIsGivenWithoutValuesOrUnitIsNoError) {
    // An empty object gives the same zeros as null, but without the error.
    Start("{}");
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Specs(), "3.6 0 0 6.86 3.06");
}

TEST_F(ModuleConfiguratorTest, AFigureIsWrittenAgainInANewLanguage) {
    Load(
        R"([{"name": "Screen", "rect": {}, "children": [{"name": "Figure", "components": {"Text": {},
        "FloatToFormatedString": {"_formatedStringChanged": [{"call": "Content"}]}}}]}])");
    Get<FloatToFormatedString>("Screen/Figure").HandleFloat(1234.5f);
    EXPECT_EQ(Texts({"Figure"}), "1234.50");
    LocalisationManager::Instance()->SetLanguage("de", false);
    // The component keeps the number it was given: HandleFloat is not called again.
    EXPECT_EQ(Texts({"Figure"}), "1234,50");
}

TEST_F(ModuleConfiguratorTest, TheBatterySceneCanUseTheSpecsUnderTheirOtherName) {
    // The size and the power per module stand in the scene data here, so Start and its resource
    // file are not needed: 4 x 3 x 300 x 0.001 = 3.6.
    Load(
        R"([{"name": "Screen", "rect": {}, "children": [{"name": "Power", "components": {"Text": {},
        "UIBatteryConfiguratorSpecs": {"_power": ".", "_n": 4, "_m": 3,
            "_powerPerModule": 300, "_powerPerModuleMultiplier": 0.001}}}]}])");
    Step();
    EXPECT_EQ(Texts({"Power"}), "3.6");
}

}
}
