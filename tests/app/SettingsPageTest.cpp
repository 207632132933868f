/*
 * Opens one page of the settings panel over chosen stored preferences, and checks that showing a
 * page writes nothing back while moving a slider does. Open restarts the app, stores the values,
 * loads a small shell scene and initialises its settings before the panel appears. The tests then
 * compare the views of one value: the slider's position, the caption, the live setting and the
 * stored preference.
 */
#include "app/AppTypes.h"
#include "content_framework/preferences/PreferenceSetting.h"
#include "platform/services/Preferences.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Text.h"
#include "shell/fair/FairMode.h"
#include "shell/performance/PerformanceSettings.h"
#include "support/RuntimeTest.h"
#include "ui/panels/UIPanelOpenable.h"

namespace orvanta {
namespace {

using platform::Preferences;

/// The shell's settings panel as the shell makes it, beside the trade-fair mode and the
/// preferences that its pages show.
class SettingsPage : public RuntimeTest {
protected:
    SettingsPage() : RuntimeTest(RegisterAppTypes) {}

    /// Starts the app on these stored values, and shows one page of the panel.
    void Open(const std::string& page, const std::map<std::string, float>& stored) {
        Restart();
        // The values go in before the scene is loaded and its settings initialised, so that those
        // start from them.
        for (const auto& [key, value] : stored) {
            Preferences::SetFloat(key, value);
        }
        Load(R"([{"name": "Shell", "persistent": true, "components": {
                "PreferenceSettingPerformance": {}, "PreferenceSettingFairmode": {"_fairMode": "Fair"}},
            "children": [
              {"name": "Fair", "components": {"InputIdle": {},
                "FairMode": {"IdleTimeChanged": [{"to": "Settings", "call": "HandleIdleTimeChanged"}]}}},
              {"name": "ProxyDialog", "components": {"ProxyPopup": {}}},
              {"name": "Settings", "template": "templates/shell/settings",
                "with": {"fairMode": "/Shell/Fair", "update": "/Shell"}}]}])");
        for (PreferenceSetting* setting : Find("Shell").GetComponents<PreferenceSetting>()) {
            setting->Initialize();
        }
        Get<UIPanelOpenable>("Shell/Settings").SetOpen(true);
        Step();
        // The page name completes the tab's object name: "Fair" turns on tabFair.
        Get<platform::Toggle>("Shell/Settings/**/tab" + page).SetIsOn(true);
        Run(3);
    }

    platform::Slider& Slider(const std::string& name) {
        return Get<platform::Slider>("Shell/Settings/**/" + name);
    }
    std::string Caption(const std::string& row) {
        return Get<platform::Text>("Shell/Settings/**/" + row + "/Value").Content();
    }
};

TEST_F(SettingsPage, ShowingTheIdleTimeLeavesWhatIsStoredAndOnlyAMoveOfTheSliderChangesIt) {
    // One step of the slider is half a minute, and it holds one to twenty of them.
    for (const auto& [stored, position] : {std::pair{100.0f, 3.0f}, {15.0f, 1.0f}}) {
        Open("Fair", {{"FairModeIdleTime", stored}});
        EXPECT_EQ(Slider("sldIdleTime").Value(), position) << stored;
        EXPECT_EQ(Caption("IdleTime"), fmt::format("{} s", stored));
        EXPECT_EQ(Get<FairMode>("Shell/Fair").IdleTime(), stored);
        EXPECT_EQ(Preferences::GetFloat("FairModeIdleTime"), stored);
    }

    // The panel is still open from the last pass, with 15 s stored. Four steps of 30 s make 120 s,
    // which now has to reach all three places.
    Slider("sldIdleTime").SetValue(4);
    Run(2);
    EXPECT_EQ(Caption("IdleTime"), "120 s");
    EXPECT_EQ(Get<FairMode>("Shell/Fair").IdleTime(), 120);
    EXPECT_EQ(Preferences::GetFloat("FairModeIdleTime"), 120);
}

TEST_F(SettingsPage, ShowingThePerformanceSettingsLeavesValuesItsSlidersCannotHold) {
    Open("Graphics", {{"VantoriPerformanceLOD", 0.33f}, {"VantoriPerformanceGrass", 0.12f}});
    EXPECT_EQ(Slider("sldDetail").Value(), 0.35f);
    // Showing 0.33 at 0.35 must not count as a change, or there would be something to apply.
    EXPECT_FALSE(Get<platform::Button>("Shell/Settings/**/btnGraphicsApply").Interactable());
    EXPECT_EQ(PerformanceSettings::Instance()->LODScale(), 0.33f);
    EXPECT_EQ(PerformanceSettings::Instance()->GrassDensity(), 0.12f);
    EXPECT_EQ(Preferences::GetFloat("VantoriPerformanceLOD"), 0.33f);
    EXPECT_EQ(Preferences::GetFloat("VantoriPerformanceGrass"), 0.12f);

    // Only the detail slider moves. The grass density must stay at 0.12, so saving one value may
    // not carry along the rounded position of another slider.
    Slider("sldDetail").SetValue(1);
    Run(3);
    EXPECT_EQ(Preferences::GetFloat("VantoriPerformanceLOD"), 1);
    EXPECT_EQ(Preferences::GetFloat("VantoriPerformanceGrass"), 0.12f);
}

}
}
