/*
 * Loads the camera, graphics and language preference panels from scene JSON, moves their controls
 * and compares the result with the state behind them. That state is the main camera's sensitivity
 * profile, the quality level and the current language of the shared LocalisationManager. Checks
 * run in both directions: a change in the model has to show in the controls, and a control may
 * write back no more than the user changed. The language dropdown also has the cost of its re-sort
 * measured on growing lists.
 */
#include "core/lifecycle/HelperComponent.h"
#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/render/Quality.h"
#include "ui/UiTest.h"
#include "ui/preferences/UIPanelPreferencesCamera.h"
#include "ui/preferences/UIPanelPreferencesGraphics.h"

#include "support/Scaling.h"

#include <fmt/format.h>

namespace orvanta {
namespace {

using PreferencePanelsTest = UiTest;

// Panel, slider and toggle references may name the same object, since each field picks its own
// component there. Hiding "Pan" therefore hides its slider and toggle together.
constexpr char kCameraPanel[] = R"({"name": "Name", "components": {"Text": {}}},
    {"name": "Pan", "components": {"Slider": {"MaxValue": 3}, "Toggle": {}}},
    {"name": "Rotate", "components": {"Slider": {"MaxValue": 3}}},
    {"name": "Panel", "components": {"UIPanelPreferencesCamera": {"_uiTextProfile": "Name", "_goPanelPan": "Pan",
        "_uiSliderPanSensitivity": "Pan", "_uiTogglePanSensitivityInvert": "Pan", "_goPanelRotate": "Rotate", "_uiSliderRotateSensitivity": "Rotate"}}})";

TEST_F(PreferencePanelsTest, TheCameraPanelEditsOnlyWhatTheProfileAllows) {
    LoadUi(
        kCameraPanel,
        R"({"template": "templates/orbit_camera", "overrides": {"Camera": {"components": {"CameraOrbit": {
        "_cameraInputSensitivityMouse": {"_id": "Mouse", "_fPanXModify": -2, "_fRotateXModify": -0.5, "_bRotateModifiable": false}}}}}})");
    Step();
    const CameraInputSensitivity& profile =
        *CameraManager::MainCameraController()->InputSensitivityProfile();
    // One signed modifier feeds two controls: -2 shows as slider value 2 with the invert toggle
    // on.
    EXPECT_EQ(Ui<Text>("Name").Content(), "Mouse");
    EXPECT_EQ(Ui<Slider>("Pan").Value(), 2);
    EXPECT_TRUE(Ui<Toggle>("Pan").IsOn());
    EXPECT_FALSE(Find("Ui/Rotate").Active());

    // The toggle is still on, so 1.5 is stored as -1.5. Reading the Y modifier shows that the
    // slider writes that axis too, although the scene set only X.
    Ui<Slider>("Pan").SetValue(1.5f);
    // The profile forbids changing rotation, so this value must not reach it; RotateModify is
    // still -0.5 at the end.
    Ui<Slider>("Rotate").SetValue(3);
    EXPECT_EQ(profile.PanYModify(), -1.5f);
    // Reset returns the size to 1 but keeps the inversion, hence -1 and not 1.
    Ui<UIPanelPreferencesCamera>("Panel").ButtonResetSlider();
    EXPECT_EQ(profile.PanModify(), -1);
    EXPECT_EQ(profile.RotateModify(), -0.5f);

    // Index -1 leaves no main camera controller. The panel must react at once, as no Step follows.
    CameraManager::Instance()->SetMainCameraController(-1);
    EXPECT_EQ(Ui<Text>("Name").Content(), "-");
    EXPECT_FALSE(Find("Ui/Pan").Active());
}

TEST_F(PreferencePanelsTest, OpeningTheCameraPanelKeepsModifiersItsSlidersCannotShow) {
    LoadUi(
        R"({"name": "Pan", "components": {"Slider": {"MaxValue": 3}}},
        {"name": "Rotate", "components": {"Slider": {"MaxValue": 3, "Step": 0.25}}},
        {"name": "Panel", "components": {"UIPanelPreferencesCamera": {
            "_uiSliderPanSensitivity": "Pan", "_uiSliderRotateSensitivity": "Rotate"}}})",
        R"({"template": "templates/orbit_camera", "overrides": {"Camera": {"components": {"CameraOrbit": {
        "_cameraInputSensitivityMouse": {"_fPanXModify": 5, "_fRotateXModify": 1.23}}}}}})");
    Step();
    const CameraInputSensitivity& profile =
        *CameraManager::MainCameraController()->InputSensitivityProfile();
    // The slider clamps 5 to its maximum of 3, and 1.23 lies between its steps of 0.25. Writing
    // the shown values back on opening would turn the profile into 3 and 1.25.
    EXPECT_EQ(Ui<Slider>("Pan").Value(), 3);
    EXPECT_EQ(profile.PanModify(), 5);
    EXPECT_EQ(profile.RotateModify(), 1.23f);

    // Moving one slider stores that modifier alone: pan stays 5 while its slider still shows 3.
    Ui<Slider>("Rotate").SetValue(2);
    EXPECT_EQ(profile.RotateModify(), 2);
    EXPECT_EQ(profile.PanModify(), 5);
}

TEST_F(PreferencePanelsTest, GraphicsChoicesWaitForTheApplyButton) {
    LoadUi(
        R"({"name": "Quality", "components": {"UIDropDownExtended": {}}}, {"name": "Size", "components": {"UIDropDownExtended": {}}},
        {"name": "Apply", "components": {"Image": {}, "Button": {}, "UIPanelPreferencesGraphics": {"_uiButtonApply": ".",
            "_goGraphicsQuality": "Quality", "_uiDropDownExtendedGraphicsQuality": "Quality",
            "_goGraphicsResolution": "Size", "_uiDropDownExtendedGraphicsResolution": "Size"}}})");
    EXPECT_FALSE(Find("Ui/Size").Active());
    EXPECT_FALSE(Ui<Button>("Apply").Interactable());
    // The choice is merely pending here. The next check also proves that the level did not start
    // at 0, without which the check after the tap would mean nothing.
    Ui<Dropdown>("Quality").SetValue(0);
    EXPECT_NE(Quality::Level(), 0);
    Tap("Apply");
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_FALSE(Ui<Button>("Apply").Interactable());
}

TEST_F(PreferencePanelsTest, LanguagePickersPickAndKeepTheirMarkWhenRebuilt) {
    SetUpLanguages();
    LoadUi(
        R"({"name": "D", "template": "templates/ui/dropdown", "with": {"sorting": "Ascending"}, "rect": {"Anchor": "Top"},
         "components": {"UIPanelPreferencesLanguageDropdown": {"_uiDDExtendedLanguages": "."}}},
        {"name": "Buttons", "rect": {"Height": 48}, "components": {"Row": {}, "UIPanelPreferencesLanguage": {
            "_transformLanguageItems": ".", "_itemTemplate": {"template": "templates/shell/settings/choice"}}}})");
    LocalisationManager& manager = *LocalisationManager::Instance();
    EXPECT_EQ(Ui<Text>("D/Label").Content(), "Deutsch");
    // Both pickers follow the same manager, so a tap on a button also has to move the dropdown
    // from Deutsch to English.
    Tap("btnChoice");
    EXPECT_EQ(manager.Language()->ID(), "en");

    manager.AddLanguages({std::make_shared<LocalisationLanguage>("da", "Dansk", nullptr,
                                                                 LocalisationLanguage::Texts())},
                         LanguageMergeOverwrite::None);
    // In ascending order Dansk pushes English from option 1 to option 2, so the selection must
    // follow the language and not its index. The rebuilt button of the current language stays
    // disabled as its mark.
    EXPECT_EQ(Ui<Text>("D/Label").Content(), "English");
    EXPECT_FALSE(Ui<Button>("btnChoice").Interactable());

    Ui<Dropdown>("D").SetValue(0);
    EXPECT_EQ(manager.Language()->ID(), "da");
}

// After a sort the dropdown finds the language of each option by its name, the first of a name
// that two share, and costs each option the same however many languages there are.
TEST_F(PreferencePanelsTest, TheLanguageDropdownFindsEachSortedOptionInTheSameTime) {
    LocalisationManager& manager = *LocalisationManager::Instance();
    // The modulus makes the last language share the first one's name: size 3 gives l0 "00000", l1
    // "00001" and l2 "00000". Size must be at least 2, and the zero padding makes text order match
    // number order.
    const auto languages = [](int size) {
        LanguageList list;
        for (int index = 0; index < size; ++index) {
            list.push_back(std::make_shared<LocalisationLanguage>(
                fmt::format("l{}", index), fmt::format("Language {:05}", index % (size - 1)),
                nullptr, LocalisationLanguage::Texts()));
        }
        return list;
    };
    manager.SetLanguages(languages(3));
    LoadUi(
        R"({"name": "D", "template": "templates/ui/dropdown", "with": {"sorting": "Descending"},
         "components": {"UIPanelPreferencesLanguageDropdown": {"_uiDDExtendedLanguages": "."}}})");
    auto& dropdown = Ui<Dropdown>("D");
    // Descending order puts l1 first and the two equal names after it, both of which resolve to
    // l0. Going 1, 0, 2 makes each pick change the language, so no check passes on a leftover
    // value.
    for (const int index : {1, 0, 2}) {
        dropdown.SetValue(index);
        EXPECT_EQ(manager.Language()->ID(), index == 0 ? "l1" : "l0");
    }

    const double growth = GrowthOverFourfold(5000, [&](int size) {
        Step();
        manager.SetLanguages(languages(size));
        return [&sorted = Ui<UIDropDownExtended>("D")] { sorted.SortingChanged().Raise(); };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

TEST_F(PreferencePanelsTest, LanguageButtonsWhoseItemEmptiesTheListAsItIsMadeShowNone) {
    SetUpLanguages();
    // Activating an item clears the language list while the panel is still building buttons from
    // it, so the panel must cope with its source changing during the loop.
    LoadUi(R"({"name": "Buttons", "components": {"Row": {}, "UIPanelPreferencesLanguage": {
        "_transformLanguageItems": ".", "_itemTemplate": {"template": "templates/shell/settings/choice", "components": {
            "LifecycleEvent": {"_onActivate": [{"to": "/Languages", "call": "ClearLanguages"}]}}}}}})",
           R"({"name": "Languages", "components": {"LocalisationManagerInterface": {}}})");
    EXPECT_THAT(LocalisationManager::Instance()->Languages(), IsEmpty());
    EXPECT_EQ(Find("Ui/Buttons").GetTransform().ChildCount(), 0);
}

TEST_F(PreferencePanelsTest, TheLanguageButtonsHearTheLastListChangeOfAQuittingApp) {
    SetUpLanguages();
    LoadUi(R"({"name": "Buttons", "components": {"Row": {}, "UIPanelPreferencesLanguage": {
        "_transformLanguageItems": ".", "_itemTemplate": {"template": "templates/shell/settings/choice"}}}})");
    LocalisationManager& manager = *LocalisationManager::Instance();
    // The event is raised by hand after the quit notice with an unchanged list. Two children, one
    // per language, show that the buttons were neither lost nor doubled.
    HelperComponent::Instance()->Quitting();
    manager.LanguagesChanged().Raise(manager.Languages());
    EXPECT_EQ(Find("Ui/Buttons").GetTransform().Children().size(), 2);
}

}
}
