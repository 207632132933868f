/*
 * Checks that destroying a UI component takes its listeners off the events of the objects it was
 * watching. Each Listening row describes a scene, how to find the component under test and which
 * events it should have joined. One parameterised test runs every row: it loads the scene,
 * confirms the subscriptions, destroys the component and counts the dead listeners left on the
 * same events. The events must therefore outlive the component.
 */
#include "core/graphics/GraphicsHelper.h"
#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "ui/UiTest.h"
#include "ui/buttons/UIButtonExtendTransition.h"
#include "ui/buttons/UIMultiStateButton.h"
#include "ui/buttons/UIMultiStateTransition.h"
#include "ui/color/ColorSchemedMultiStateTransition.h"
#include "ui/controls/UIColorPickerHSV.h"
#include "ui/layout/CalculateViewPadding.h"
#include "ui/preferences/UIPanelPreferencesCamera.h"
#include "ui/preferences/UIPanelPreferencesGraphics.h"
#include "ui/preferences/UIPanelPreferencesLanguage.h"
#include "ui/preferences/UIPanelPreferencesLanguageDropdown.h"
#include "ui/preferences/UIPanelPreferencesLanguageItem.h"

#include <functional>

namespace orvanta {
namespace {

// Public, because the lambdas in the rows call it from outside the class.
class RemovalTest : public UiTest {
public:
    // Returns the addresses of the manager's own events, so that the test sees their listener
    // lists as they are both before and after the removal.
    std::vector<const platform::EventBase*> LanguageEvents() {
        LocalisationManager& manager = *LocalisationManager::Instance();
        return {&manager.LanguageChanged(), &manager.LanguageCurrentModified(),
                &manager.LanguagesChanged()};
    }
};

/// A component on the object "Subject", and the events of other objects that it listens to.
struct Listening {
    // Becomes the last part of the test's name, so it has to be unique among the rows and made of
    // letters, digits or underscores.
    std::string name;
    std::string scene;
    // A function and not a reference, because the rows are built before a scene exists. It is
    // called once the scene has loaded.
    std::function<platform::Component&(RemovalTest&)> subject;
    // Called while the subject is still alive, since some rows reach their events through the
    // subject's own object or its children.
    std::function<std::vector<const platform::EventBase*>(RemovalTest&)> events;
    /// Objects beside the canvas.
    std::string otherRoots;
};

// GoogleTest picks this up to print a parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const Listening& listening, std::ostream* out) {
    *out << listening.name;
}

class ARemovedComponent : public RemovalTest, public testing::WithParamInterface<Listening> {};

TEST_P(ARemovedComponent, LeavesNoListenerBehind) {
    SetUpLanguages();
    LoadUi(GetParam().scene, GetParam().otherRoots);
    Step();
    platform::Component& subject = GetParam().subject(*this);
    const std::vector<const platform::EventBase*> events = GetParam().events(*this);
    // Guards against an empty success: an event that the subject never joined would have no dead
    // listener afterwards either. Receivers are compared by address, so a listener of another
    // component does not count.
    for (const platform::EventBase* event : events) {
        EXPECT_TRUE(std::ranges::any_of(event->CodeListeners(), [&](const Listener& listener) {
            return listener.Receiver() == &subject;
        }));
    }
    // Destroys the component and not its object, so events of sibling components on "Subject" can
    // still be read below. The subject reference dangles from here on and must not be used.
    platform::DestroyNow(&subject);
    for (const platform::EventBase* event : events) {
        EXPECT_EQ(DeadListeners(*event), 0);
    }
}

// Builds the lookup for a row from the component type. The explicit return type matters: a deduced
// one would drop the reference and try to return a copy of the component.
template <class T>
std::function<platform::Component&(RemovalTest&)> Subject() {
    return [](RemovalTest& test) -> platform::Component& { return test.Ui<T>("Subject"); };
}

// Deliberately unfinished JSON: it stops after a comma inside "components". Each row that uses it
// must append at least one more component and then the two braces that close "components" and the
// object.
const std::string kStateButton =
    R"({"name": "Subject", "rect": {"Size": [100, 100]}, "children": [{"name": "Off", "components": {"Text": {}}}, {"name": "On"}],
    "components": {"Image": {}, "UIButtonExtendTransition": {}, "UIMultiStateButton": {"_states": [{"_transform": "Off"}, {"_transform": "On"}]},)";

// The empty prefix keeps test names short, as in
// ARemovedComponent.LeavesNoListenerBehind/CameraPanel, with the last part coming from the naming
// lambda at the end.
INSTANTIATE_TEST_SUITE_P(
    , ARemovedComponent,
    testing::Values(
        Listening{"LanguageButtons",
                  R"({"name": "Subject", "components": {"Row": {}, "UIPanelPreferencesLanguage": {
                    "_transformLanguageItems": ".", "_itemTemplate": {"template": "templates/shell/settings/choice"}}}})",
                  Subject<UIPanelPreferencesLanguage>(),
                  [](RemovalTest& test) {
                      // The panel listens to the manager and also to each button it made. Those
                      // items come from the template at run time, so they are collected from the
                      // loaded scene and cannot be named in the row.
                      std::vector<const platform::EventBase*> events = test.LanguageEvents();
                      for (auto* item :
                           test.Find("Ui/Subject")
                               .GetComponentsInChildren<UIPanelPreferencesLanguageItem>()) {
                          events.push_back(&item->OnActivate());
                      }
                      return events;
                  }},
        Listening{"LanguageDropdown",
                  R"({"name": "Subject", "template": "templates/ui/dropdown", "components": {
                    "UIPanelPreferencesLanguageDropdown": {"_uiDDExtendedLanguages": "."}}})",
                  Subject<UIPanelPreferencesLanguageDropdown>(),
                  [](RemovalTest& test) {
                      std::vector<const platform::EventBase*> events = test.LanguageEvents();
                      // The reference "." points at the extended dropdown on the same object,
                      // whose sorting and value events the subject follows besides the manager's.
                      events.push_back(&test.Ui<UIDropDownExtended>("Subject").SortingChanged());
                      events.push_back(&test.Ui<UIDropDownExtended>("Subject").ValueChanged());
                      return events;
                  }},
        Listening{
            "GraphicsPanel",
            R"({"name": "Quality", "components": {"UIDropDownExtended": {}}}, {"name": "Turn", "components": {"Toggle": {}}},
                    {"name": "Subject", "components": {"Image": {}, "Button": {}, "UIPanelPreferencesGraphics": {"_uiButtonApply": ".",
                    "_goGraphicsQuality": "Quality", "_uiDropDownExtendedGraphicsQuality": "Quality", "_uiToggleGraphicsAutoRotation": "Turn"}}})",
            Subject<UIPanelPreferencesGraphics>(),
            [](RemovalTest& test) -> std::vector<const platform::EventBase*> {
                // The sources have different lifetimes: the controls go with the scene, while the
                // quality event is reached without an instance, so a listener left there could
                // outlast the scene.
                return {&test.Ui<UIDropDownExtended>("Quality").ValueChanged(),
                        &test.Ui<platform::Toggle>("Turn").ValueChanged(),
                        &test.Ui<platform::Button>("Subject").Clicked(),
                        &GraphicsHelper::onQualityLevelChanged(),
                        &LocalisationManager::Instance()->LanguageChanged()};
            }},
        Listening{"CameraPanel",
                  R"({"name": "Pan", "components": {"Slider": {"MaxValue": 3}, "Toggle": {}}},
                    {"name": "Subject", "components": {"UIPanelPreferencesCamera": {
                    "_uiSliderPanSensitivity": "Pan", "_uiTogglePanSensitivityInvert": "Pan"}}})",
                  Subject<UIPanelPreferencesCamera>(),
                  [](RemovalTest& test) -> std::vector<const platform::EventBase*> {
                      // A main camera controller must exist for these lookups, which is why this
                      // row adds the orbit camera beside the canvas.
                      CameraManager& manager = *CameraManager::Instance();
                      CameraController& controller = *CameraManager::MainCameraController();
                      CameraInputSensitivity& profile = *controller.InputSensitivityProfile();
                      // Four owners are covered: the controls, the manager, the controller and its
                      // profile. The profile's rotate and zoom events are expected even though the
                      // scene gives the panel pan controls alone.
                      return {&test.Ui<platform::Slider>("Pan").ValueChanged(),
                              &test.Ui<platform::Toggle>("Pan").ValueChanged(),
                              &manager.MainCameraControllerChanged,
                              &manager.CameraControllerRemoved,
                              &controller._onCameraInputSensitivityChanged,
                              &profile.PanXModifyChanged,
                              &profile.RotateXModifyChanged,
                              &profile.ZoomModifyChanged};
                  },
                  R"({"template": "templates/orbit_camera"})"},
        Listening{
            "ColourPicker",
            R"({"name": "Field", "components": {"Image": {}, "UISlider2D": {"_v2MaxValue": [1, 1]}}},
                    {"name": "Hue", "components": {"Slider": {"MaxValue": 360}}},
                    {"name": "Subject", "components": {"UIColorPickerHSV": {"_uiSlider2DSaturationValue": "Field", "_uiSliderHue": "Hue"}}})",
            Subject<UIColorPickerHSV>(),
            [](RemovalTest& test) -> std::vector<const platform::EventBase*> {
                // The picker is fed by two separate controls, a two-dimensional field for
                // saturation and value and a plain slider for hue, and has to leave both.
                return {&test.Ui<UISlider2D>("Field").OnValueChanged(),
                        &test.Ui<platform::Slider>("Hue").ValueChanged()};
            }},
        Listening{
            "MultiStateTransition",
            kStateButton +
                R"("UIMultiStateTransition": {}, "UIMultiStateButtonMultiStateTransitionFix": {}}})",
            Subject<UIMultiStateTransition>(),
            [](RemovalTest& test) -> std::vector<const platform::EventBase*> {
                // This row and the next load the same scene and differ in which of the two
                // components is destroyed. Here it is the transition, which follows the button's
                // selection state.
                return {&test.Ui<UIButtonExtendTransition>("Subject").OnSelectionStateChanged()};
            }},
        Listening{
            "MultiStateTransitionFix",
            kStateButton +
                R"("UIMultiStateTransition": {}, "UIMultiStateButtonMultiStateTransitionFix": {}}})",
            Subject<UIMultiStateButtonMultiStateTransitionFix>(),
            [](RemovalTest& test) -> std::vector<const platform::EventBase*> {
                // The counterpart follows the state of the multi-state button instead.
                return {&test.Ui<UIMultiStateButton>("Subject").OnStateChanged()};
            }},
        Listening{
            "ColorSchemedMultiStateTransition",
            kStateButton +
                R"("ColorSchemedMultiStateTransition": {"_monitorActiveChanged": true, "_items": [{"_graphic": "Off"}]}}})",
            Subject<ColorSchemedMultiStateTransition>(),
            [](RemovalTest& test) -> std::vector<const platform::EventBase*> {
                // The scene gives "Off" just a Text, so the ActiveChangedHelper found there was
                // added at run time, for the graphic listed under "_items" with monitoring on. Its
                // event belongs to another object than the subject.
                return {&test.Ui<UIButtonExtendTransition>("Subject").OnSelectionStateChanged(),
                        &test.Ui<UIMultiStateButton>("Subject").OnStateChanged(),
                        &test.Ui<ColorSchemedMultiStateTransition::ActiveChangedHelper>("Off")
                             .OnEnabled};
            }},
        Listening{"ViewPaddingInterface",
                  R"({"name": "Padding", "components": {"CalculateViewPadding": {}}},
                    {"name": "Subject", "components": {"CalculateViewPaddingInterface": {}}})",
                  Subject<CalculateViewPaddingInterface>(),
                  [](RemovalTest& test) -> std::vector<const platform::EventBase*> {
                      // The subject finds the padding calculator on another object although no
                      // field in the scene refers to it, and it joins both the absolute and the
                      // relative result.
                      auto& padding = test.Ui<CalculateViewPadding>("Padding");
                      return {&padding.CalculatedAbsolute(), &padding.CalculatedRelative()};
                  }}),
    [](const testing::TestParamInfo<Listening>& info) { return info.param.name; });

}
}
