/*
 * Loads small scenes made of start-screen steps, disturbs them while they run and checks that the
 * work still comes to its end. In the first two tests the JSON lists the steps with the steps each
 * waits for, and the frames run by Step and Run carry the flow along. Its end shows in two places:
 * the scene "start" is current, and the clean-up step has destroyed the object that held the flow.
 * A Ref to that object is taken beforehand, since its turning false is the proof of the
 * destruction.
 */
#include "platform/scene/Scenes.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "shell/ShellTest.h"
#include "shell/start/OptionModule.h"
#include "shell/start/SceneLoadSteps.h"
#include "shell/start/StartScreenPanels.h"

namespace orvanta {
namespace {

using StartScreenTest = ShellTest;
using platform::SceneObject;
using platform::Scenes;

// The requirements set the order Load, Wait, Activate, Fade, Cleanup. Cleanup destroys /Flow, the
// parent of all the steps and of itself, so nothing may depend on it.
constexpr char kFlow[] = R"([{"name": "Flow", "components": {"StartScreenFlow": {"_flow": [
    {"_optionModule": "Load"}, {"_optionModule": "Wait", "_optionModuleActivationRequirements": ["Load"]},
    {"_optionModule": "Activate", "_optionModuleActivationRequirements": ["Load", "Wait"]},
    {"_optionModule": "Fade", "_optionModuleActivationRequirements": ["Activate"]},
    {"_optionModule": "Cleanup", "_optionModuleActivationRequirements": ["Fade"]}]}},
  "children": [
    {"name": "Load", "components": {"OptionModuleSceneLoad": {}}},
    {"name": "Wait", "components": {"OptionModuleWaitTimer": {"_fTimeout": 0.5}}},
    {"name": "Activate", "components": {"OptionModuleSceneActivate": {"_optionModuleSceneLoad": "Load"}}},
    {"name": "Fade", "components": {"OptionModuleScreenFade": {"_uiPanelFader": "Panel"}}},
    {"name": "Cleanup", "components": {"OptionModuleCleanup": {"_goDestroyWhenDone": ["/Flow"]}}},
    {"name": "Panel", "rect": {}, "components": {"UIPanelFader": {"_fFadeSpeed": 1}}}]}])";

// Content may switch any object off, a step's too, while it is at work.
TEST_F(StartScreenTest, AStepSwitchedOffAtItsWorkEndsItAndTheNextSceneStillComes) {
    // The first name is the step whose end is awaited, the second the object that goes off. They
    // differ only for Fade, which works through the fader on Panel: there the helper is lost and
    // not the step.
    for (const auto& [step, switched] :
         {std::pair("Load", "Load"), std::pair("Wait", "Wait"), std::pair("Activate", "Activate"),
          std::pair("Fade", "Panel")}) {
        SCOPED_TRACE(switched);
        // The round before has left "start" as the current scene, so without a restart the checks
        // below could pass on its result.
        Restart();
        Load(kFlow);
        const Ref<SceneObject> flow = &Find("Flow");
        auto& working = Get<OptionModule>(fmt::format("Flow/{}", step));
        Recorder done(working.Done());
        // Waits at most 300 frames, so that a step that never begins fails at the assertion
        // instead of hanging the test.
        for (int frame = 0; frame < 300 && !working.IsActiveBool(); ++frame) {
            Step();
        }
        ASSERT_TRUE(working.IsActiveBool());
        Find(fmt::format("Flow/{}", switched)).SetActive(false);
        // Three seconds leave room for the timer's 0.5 and for a fade at speed 1, when those steps
        // are still to come.
        Run(3);
        EXPECT_EQ(done.Count(), 1);
        EXPECT_EQ(Scenes::Current().Name(), "start");
        EXPECT_FALSE(flow) << "the clean-up has run";
    }
}

// Steps that content puts under a parent that is off cannot work there; each ends at once, and
// the load that the first of them began still brings the next scene.
TEST_F(StartScreenTest, StepsUnderAParentThatIsOffEndAndTheNextSceneStillComes) {
    Load(R"([{"name": "Flow", "components": {"StartScreenFlow": {"_flow": [
        {"_optionModule": "Off/Load"}, {"_optionModule": "Off/Wait", "_optionModuleActivationRequirements": ["Off/Load"]},
        {"_optionModule": "Off/Activate", "_optionModuleActivationRequirements": ["Off/Load", "Off/Wait"]},
        {"_optionModule": "Off/Fade", "_optionModuleActivationRequirements": ["Off/Activate"]},
        {"_optionModule": "Off/Cleanup", "_optionModuleActivationRequirements": ["Off/Fade"]}]}},
      "children": [
        {"name": "Off", "active": false, "children": [
            {"name": "Load", "components": {"OptionModuleSceneLoad": {}}},
            {"name": "Wait", "components": {"OptionModuleWaitTimer": {"_fTimeout": 0.5}}},
            {"name": "Activate", "components": {"OptionModuleSceneActivate": {"_optionModuleSceneLoad": "/Flow/Off/Load"}}},
            {"name": "Fade", "components": {"OptionModuleScreenFade": {"_uiPanelFader": "/Flow/Panel"}}},
            {"name": "Cleanup", "components": {"OptionModuleCleanup": {"_goDestroyWhenDone": ["/Flow"]}}}]},
        {"name": "Panel", "rect": {}, "components": {"UIPanelFader": {"_fFadeSpeed": 1}}}]}])");
    const Ref<SceneObject> flow = &Find("Flow");
    Run(3);
    EXPECT_EQ(Scenes::Current().Name(), "start");
    EXPECT_FALSE(flow) << "the clean-up has run";
    log.Warnings();
}

TEST_F(StartScreenTest, ALoaderOrAFadeThatCannotGoOnEndsAndTellsOfIt) {
    Load(R"([{"name": "Loader", "components": {"StartScreenSceneLoader": {}}},
        {"name": "Parent", "active": false, "children": [{"name": "Panel", "rect": {}, "components": {"UIPanelFader": {}}}]}])");
    const Ref<SceneObject> loader = &Find("Loader");
    int calls = 0;
    // One frame passes before the object goes off, so the load is interrupted in its course and
    // not merely kept from starting.
    Get<StartScreenSceneLoader>("Loader").LoadScene(1, {nullptr, [&] { ++calls; }});
    Step();
    loader->SetActive(false);
    Step(3);
    EXPECT_EQ(calls, 1) << "the load goes on";
    EXPECT_FALSE(loader);

    auto& fader = Get<UIPanelFader>("Parent/Panel");
    Recorder<platform::Object*> finished(fader.OnFadingFinished());
    // No frame is stepped between this call and the checks: the end must be reported, and the
    // alpha be at its target of 0, by the time FadeTo returns.
    fader.FadeTo(0);
    EXPECT_EQ(finished.Count(), 1) << "under an inactive parent, at once";
    EXPECT_EQ(Find("Parent/Panel").GetComponent<platform::CanvasGroup>()->Alpha(), 0);
    log.Warnings();
}

}
}
