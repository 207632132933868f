/*
 * Drives small shell components one at a time: a test loads a scene from JSON text, acts through a
 * method, wired event or queued input, steps some frames, and then reads object state, listener
 * counts or the log. Objects are looked up by name or path, so the names in the JSON and in the
 * lookups must agree. SceneStack, LocalisationManager, RegionManager and ToolManager are reached
 * through Instance(), and several tests compare against a count or list taken beforehand. Tests
 * that provoke errors take them from the log and check their text.
 */
#include "content_framework/localisation/LocalisationLanguage.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "content_framework/tools/ToolClickHandler.h"
#include "content_framework/tools/ToolManager.h"
#include "core/lifecycle/ScreenManager.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "input_camera/orbit/CameraOrbitPreset.h"
#include "input_camera/staging/SetCameraOrbitPresetTransitioned.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputQueue.h"
#include "platform/reflect/JsonRecord.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Device.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/window/Screen.h"
#include "resources/objects/ROProductTier1.h"
#include "resources/registry/ResourceObjectHelper.h"
#include "shell/ShellTest.h"
#include "shell/chapter/ChapterAdaptors.h"
#include "shell/chapter/HighlightCircles.h"
#include "shell/chapter/SetOrbitPresetByScreenRatio.h"
#include "shell/fair/AnimationFairMode.h"
#include "shell/fair/FairMode.h"
#include "shell/fair/FairModeInterface.h"
#include "shell/navigation/MenuBarControls.h"
#include "shell/performance/ScreenshotUtility.h"
#include "shell/product/CreateObjectCarrousel.h"
#include "shell/rating/MainResources.h"
#include "shell/rating/RatingFairModeBlock.h"
#include "shell/regions/LanguageCommands.h"
#include "shell/regions/RegionManager.h"
#include "shell/regions/RegionManagerInterface.h"
#include "shell/start/ChapterStartResources.h"
#include "shell/start/OptionModule.h"
#include "shell/start/SceneLoadSteps.h"
#include "shell/start/StartScreenPanels.h"
#include "shell/tracking/ModelListeners.h"
#include "shell/tracking/TrackingData.h"
#include "support/Scaling.h"

namespace orvanta {
namespace {

using SmallComponentsTest = ShellTest;
using platform::Text;

// Each that registers with the one list of its kind is looked for there first, and each that
// leaves is taken out of it.
TEST_F(SmallComponentsTest, ToolsAndHighlightedButtonsJoinAndLeaveTheirListsLinearly) {
    // The work leaves the lists as they were, so a scene serves each run of its size.
    int loaded = 0;
    // Loads count objects with the given components, beside the controller that the second half
    // needs. A repeated call with the same count returns early, so building the scene is not
    // repeated for each run.
    const auto loadMany = [&](const char* components, int count) {
        // exchange stores the new count and hands back the old one, so the comparison and the
        // update are one step.
        if (std::exchange(loaded, count) == count) {
            return;
        }
        std::string objects;
        for (int index = 0; index < count; ++index) {
            objects += fmt::format(R"({}{{"name": "O{}", "components": {{{}}}}})",
                                   index == 0 ? "" : ",", index, components);
        }
        Load(fmt::format(
            R"([{{"name": "Controller", "components": {{"HighlightCircleController": {{}}}}}}, {}])",
            objects));
        Step();
    };
    // Takes every member out and puts it back, 60 times over. The second join meets members that
    // are already listed, so it covers the search for a duplicate as well as the plain insertion.
    const auto rejoin = [](const auto& members, const auto& leave, const auto& join) {
        for (int round = 0; round < 60; ++round) {
            std::ranges::for_each(members, leave);
            std::ranges::for_each(members, join);
            std::ranges::for_each(members, join);
        }
    };
    const double tools = GrowthOverFourfold(300, [&](int count) {
        loadMany(R"("ToolClickHandler": {})", count);
        return [&] {
            ToolManager& manager = *ToolManager::Instance();
            // This is a vector of its own, not the manager's list, so it can be walked while the
            // tools leave and rejoin.
            const std::vector<ToolClickHandler*> all = manager.GetTools<ToolClickHandler>();
            rejoin(
                all, [&](Tool* tool) { manager.RemoveTool(tool); },
                [&](Tool* tool) { manager.AddTool(tool); });
            // Equality covers order and length: a tool added twice by the repeated join, or put
            // back in another place, would fail here.
            EXPECT_EQ(manager.GetTools<ToolClickHandler>(), all);
        };
    });
    EXPECT_LT(tools, kMostLinearGrowth);
    // Forgets the tool scene. Otherwise a highlight run whose count equals the last tool count
    // would return early and measure a scene without any Animator.
    loaded = 0;
    const double highlights = GrowthOverFourfold(300, [&](int count) {
        loadMany(R"("Animator": {}, "HighlightCircleItem": {"_animator": "."})", count);
        return [&] {
            auto& controller = Get<HighlightCircleController>("Controller");
            rejoin(
                platform::FindComponents<platform::Animator>(),
                [&](platform::Animator* animator) { controller.Unregister(animator); },
                [&](platform::Animator* animator) { controller.Register(animator); });
        };
    });
    EXPECT_LT(highlights, kMostLinearGrowth);
}

// Numbers count from one and are held within the list: 2 gives index 1, "B"; 7 is past the end and
// gives the last, "C"; INT_MIN gives the first, "A". The smallest int is there because subtracting
// one from it before limiting it would overflow.
TEST_F(SmallComponentsTest, AForwardedNumberPicksTheNearestTextID) {
    LoadUi(
        R"({"name": "Label", "template": "templates/ui/label", "with": {"id": "X"}, "components": {
        "IntForwardEvent": {"_timeChanged": [{"call": "HandleTextIDChanged"}]},
        "SetTextID": {"_localisedText": ".", "_IDs": ["A", "B", "C"]}}})");
    for (const auto& [number, id] : {std::pair{2, "B"}, {7, "C"}, {INT_MIN, "A"}}) {
        Ui<IntForwardEvent>("Label").HandleTimeChanged(number);
        EXPECT_EQ(Ui<UILocalisedText>("Label").ID(), id);
    }
    // The index that it shows is not written again.
    Ui<UILocalisedText>("Label").SetID("OTHER");
    // The loop ended on "A", index 0, and 1 means that same index, so the ID set by hand stays.
    // The 3 below is a new index and does write.
    Ui<IntForwardEvent>("Label").HandleTimeChanged(1);
    EXPECT_EQ(Ui<UILocalisedText>("Label").ID(), "OTHER");
    Ui<IntForwardEvent>("Label").HandleTimeChanged(3);
    EXPECT_EQ(Ui<UILocalisedText>("Label").ID(), "C");
}

TEST_F(SmallComponentsTest, TheChoiceByScreenRatioStopsListeningWhenItIsRemoved) {
    Load(
        R"([{"name": "View", "components": {"CameraOrbitPreset": {}, "SetCameraOrbitPresetTransitioned": {},
        "SetOrbitPresetByScreenRatio": {"_transition": ".", "_items": [{"_ratio": 1, "_preset": "."}]}}}])");
    const auto& resized = ScreenManager::Instance()->ResolutionChanged();
    const auto& cameraSet = Get<SetCameraOrbitPresetTransitioned>("View").OnSet();
    // Taken before the first frame, since the component's own listener is expected on top of this
    // number after the Step and Set below.
    const std::size_t listening = resized.CodeListeners().size();
    Step();
    Get<SetOrbitPresetByScreenRatio>("View").Set(false);
    // One more, not two: choosing by hand through Set must not add a second listener.
    EXPECT_EQ(resized.CodeListeners().size(), listening + 1);
    const std::size_t listeningToSet = cameraSet.CodeListeners().size();

    // Both events belong to objects that outlast the component, the manager and the sibling
    // setter, so a listener left behind would stay in their lists. The Step lets the removal
    // finish before they are counted.
    platform::Destroy(&Get<SetOrbitPresetByScreenRatio>("View"));
    Step();
    EXPECT_EQ(resized.CodeListeners().size(), listening);
    EXPECT_EQ(cameraSet.CodeListeners().size(), listeningToSet - 1);
}

// Each case loads a fresh rig, lets the view be chosen for a wide window, makes one change, and
// then narrows the window. Only the case without a change may end in the view for the new ratio;
// in the others the camera has to stay where the change left it.
TEST_F(SmallComponentsTest, AResizeChoosesTheViewAgainOnlyUntilSomethingElseMovesTheCamera) {
    using Change = std::function<void(CameraOrbit&)>;
    // Raises the button's event, so the write reaches the camera through the scene's wiring and
    // not through a direct call. What is written is the case's wiring text.
    const Change wired = [this](CameraOrbit&) {
        Get<platform::Button>("Writer").Clicked().Raise();
    };
    const struct {
        std::string what;
        Change change;
        /// What the scene's writer calls.
        std::string wiring = "";
    } changes[]{
        {"nothing", [](CameraOrbit&) {}},
        {"the wheel",
         [](CameraOrbit&) {
             platform::InputQueue::Wheel({0, 2});
         }},
        {"a stored view",
         [](CameraOrbit&) {
             platform::InputQueue::Key(platform::KeyCode::Digit1, true);
             platform::InputQueue::Key(platform::KeyCode::Digit1, false);
         }},
        {"another preset",
         [this](CameraOrbit& camera) { camera.SetOrbitPreset(&Get<CameraOrbitPreset>("Aside")); }},
        {"a turn", [](CameraOrbit& camera) { camera.SetAzimut(-20); }},
        {"the setter elsewhere",
         [this](CameraOrbit&) {
             Get<SetCameraOrbitPresetTransitioned>("Rig").SetCameraOrbitPreset(
                 &Get<CameraOrbitPreset>("Aside"));
         }},
        // Writes of the values that the camera eases towards, as a scene's controls make them.
        {"the target input", wired, R"("call": "TargetInput", "with": [3, 1, -2])"},
        {"the distance input", wired, R"("call": "DistanceInput", "with": 22)"},
        {"the azimut input", wired, R"("call": "AzimutInput", "with": -20)"},
        {"the elevation input", wired, R"("call": "ElevationInput", "with": 30)"},
        {"the field of view", wired, R"("call": "FieldOfView", "with": 50)"}};
    for (const auto& [what, change, wiring] : changes) {
        SCOPED_TRACE(what);
        // An empty wiring leaves Clicked an empty list. Otherwise the target is put in front of
        // the case's call, so the wiring text holds just the call and its argument.
        Load(R"([{"name": "Rig", "template": "templates/orbit_camera"},
            {"name": "Aside", "template": "templates/orbit_preset", "with": {"distance": 12, "fov": 60}},
            {"name": "View", "template": "templates/house/view", "with": {"fov": 30, "squareFov": 45}},
            {"name": "Writer", "rect": {}, "components": {"Button": {"Clicked": [)" +
             (wiring.empty() ? "" : R"({"to": "Rig/Camera:CameraOrbit", )" + wiring + "}") +
             "]}}}]");
        auto& camera = Get<CameraOrbit>("Rig/Camera");
        camera.RegisterInput();
        // 1200 by 700 is a ratio of about 1.71; the later 1200 by 900 is about 1.33, for which the
        // view is expected to take its squareFov of 45.
        platform::Screen::SetResolution(1200, 700);
        Step();
        // Shift with 1 stores the rig's pose before the view is chosen. The "stored view" case
        // recalls it with 1 alone, and the two poses must differ for that case to count as a
        // change.
        platform::InputQueue::Key(platform::KeyCode::LeftShift, true);
        platform::InputQueue::Key(platform::KeyCode::Digit1, true);
        platform::InputQueue::Key(platform::KeyCode::Digit1, false);
        platform::InputQueue::Key(platform::KeyCode::LeftShift, false);
        Step(2);
        Get<SetOrbitPresetByScreenRatio>("View").Set(false);
        Run(3);
        // Seven values describe the camera, in a fixed order that apart relies on when it compares
        // index by index.
        const auto pose = [&] {
            const Vector3 target = camera.Target();
            return std::vector{
                camera.Azimut(), camera.Elevation(), camera.Distance(), camera.FieldOfView(),
                target.x,        target.y,           target.z};
        };
        // The largest single difference, not a sum: poses that differ by 0.02 in azimut and 0.5 in
        // distance are 0.5 apart.
        const auto apart = [](const std::vector<float>& one, const std::vector<float>& other) {
            float most = 0;
            for (std::size_t i = 0; i < one.size(); ++i) {
                most = std::max(most, std::abs(one[i] - other[i]));
            }
            return most;
        };
        const std::vector<float> atPreset = pose();
        change(camera);
        // Gives the easing time to settle. A camera still on its way would differ before and after
        // the resize for reasons that have nothing to do with the resize.
        Run(3);
        const std::vector<float> before = pose();

        platform::Screen::SetResolution(1200, 900);
        Run(3);
        if (what == "nothing") {
            // Shows that the resize does reach the component, without which the unmoved camera of
            // the other cases would prove nothing.
            EXPECT_NEAR(camera.FieldOfView(), 45, 0.01f);
        } else {
            // The change has to move some value by more than 0.1, ten times what is allowed to
            // drift across the resize, so a change without effect cannot pass for one that was
            // respected.
            EXPECT_GT(apart(before, atPreset), 0.1f) << "the change took";
            EXPECT_LT(apart(pose(), before), 0.01f);
        }
    }
}

TEST_F(SmallComponentsTest, TheTradeFairModeTheRatingAndTheMenuBarStopListeningWhenRemoved) {
    LoadShell(R"("FairMode": {}, "MainResources": {}, "MenuBarControls": {},
        "RatingFairModeBlock": {"_fairMode": ".", "_mainResources": "."}, "FairModeInterface": {})");
    auto& mode = Get<FairMode>("Shell");
    mode.SetFairModeActive(true);
    const auto& loaded = SceneStack::Instance()->SceneLoaded();
    // These point into the FairMode component, so they may be read only while it lives. That is
    // why it is destroyed last, after the loop over them.
    const std::vector<const platform::EventBase*> modeEvents{
        &mode.AnimationPlayingChanged(), &mode.FairModeChanged(), &mode.IdleTimeChanged()};
    EXPECT_EQ(loaded.CodeListeners().size(), 3u);

    platform::Destroy(&Get<MainResources>("Shell"));
    platform::Destroy(&Get<MenuBarControls>("Shell"));
    platform::Destroy(&Get<RatingFairModeBlock>("Shell"));
    platform::Destroy(&Get<FairModeInterface>("Shell"));
    Step();
    // Three listeners fall to one: two of the four removed components had listened here. The one
    // left is FairMode's own, as its removal below brings the count to zero.
    EXPECT_EQ(loaded.CodeListeners().size(), 1u);
    for (const platform::EventBase* event : modeEvents) {
        EXPECT_EQ(event->CodeListeners().size(), 0u);
    }
    platform::Destroy(&mode);
    Step();
    EXPECT_EQ(loaded.CodeListeners().size(), 0u);
}

TEST_F(SmallComponentsTest, AToggleShowsItsCaptionInTheElementOfItsState) {
    LoadUi(R"({"name": "Switch", "components": {
        "Toggle": {"IsOn": true, "ValueChanged": [{"call": "OnValueChanged"}]},
        "CopyToggleText": {"_original": "Off", "_clone": "On", "_toggle": "."}},
        "children": [{"name": "Off", "components": {"Text": {"Content": "Day"}}}, {"name": "On", "components": {"Text": {}}}]})");
    // The caption is given only on "Off"; finding "Day" in "On" shows that it was copied there on
    // loading.
    EXPECT_EQ(Ui<Text>("On").Content(), "Day");
    // The toggle starts on, so the first pass asks for the state it already has and the second is
    // the real change. Just one of the two captions is enabled in either state.
    for (const bool on : {true, false}) {
        Ui<platform::Toggle>("Switch").SetIsOn(on);
        EXPECT_EQ(Ui<Text>("On").Enabled(), on);
        EXPECT_EQ(Ui<Text>("Off").Enabled(), !on);
    }
}

// The pattern's second placeholder has no closing brace, so it cannot be filled. The raw text is
// then shown, a single error is logged, and the component still removes itself while its object
// and Text remain.
TEST_F(SmallComponentsTest, AMalformedVersionTextIsShownAsItStandsAndTheLabelStillGoes) {
    LoadUi(
        R"({"name": "Version", "components": {"Text": {}, "UIPanelVersion": {"_uiTextVersion": ".", "_sVersionString": "v{0}.{1"}}})");
    Step();
    EXPECT_EQ(Ui<Text>("Version").Content(), "v{0}.{1");
    EXPECT_FALSE(Find("Ui/Version").GetComponent<UIPanelVersion>());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::HasSubstr(
                    R"(Version (UIPanelVersion) cannot fill its _sVersionString "v{0}.{1")")));
}

// Hook is listed first, and its activation replaces the list with three nulls while HideGOs is
// still going through it. Lamp comes after that rewrite, so it is reached only if the walk keeps
// to the entries that were listed at the start.
TEST_F(SmallComponentsTest, ShowingSeveralObjectsReachesEachOneListedWhenAHookRewritesTheList) {
    LoadUi(
        R"({"name": "Group", "components": {"ToggleEnableGOs": {"gos": ["Hook", "Lamp"], "hideGOs": true}}},
        {"name": "Hook", "active": false, "components": {
            "LifecycleEvent": {"_onActivate": [{"to": "Group", "call": "gos", "with": [null, null, null]}]}}},
        {"name": "Lamp", "active": false})");
    Ui<ToggleEnableGOs>("Group").HideGOs(false);
    EXPECT_TRUE(Find("Ui/Hook").Active());
    EXPECT_TRUE(Find("Ui/Lamp").Active());
}

// The items are listed as Late with order 2 and Early with order 1, so Early coming first shows
// that _order decides and not the position in the list.
TEST_F(SmallComponentsTest, TheProductCanvasHoldsPiecesInOrderForAsLongAsTheirOwnerLasts) {
    LoadUi(R"({"name": "Slot", "components": {"ProductCanvas": {"_parent": "."}}},
        {"name": "Owner", "children": [{"name": "Late"}, {"name": "Early"}], "components": {"ProductCanvasAdd":
            {"_items": [{"_transform": "Late", "_order": 2}, {"_transform": "Early", "_order": 1}]}}})");
    const auto& slot = Ui<platform::Transform>("Slot");
    ASSERT_EQ(slot.ChildCount(), 2);
    EXPECT_EQ(slot.Children()[0]->Owner().Name(), "Early");

    // The pieces now hang under Slot and no longer under Owner, so they would not go with Owner's
    // children; they have to be taken away explicitly when it ends.
    platform::DestroyNow(&Find("Ui/Owner"));
    Step();
    EXPECT_EQ(slot.ChildCount(), 0);
}

TEST_F(SmallComponentsTest, AChapterCanBringTheMenuBarInLineWithAnEntryThatLoadedNothing) {
    LoadUi(R"({"name": "MenuBar", "template": "templates/shell/menu-bar"})");
    // The entry goes on the stack before the component exists, so the header cannot come from an
    // event that it heard; it has to read the stack's present entry.
    Ui<SceneStackInterface>("MenuBar").PushSceneOverview();
    Add<MenuBarControlsFromSceneStack>();
    Step();
    EXPECT_EQ(Ui<UILocalisedText>("Header").ID(), "SCENE_OVERVIEW");
}

// The header is in one of two modes: a plain text, which a language change must leave alone, or a
// text ID, which follows the language. The steps go back and forth between them and watch the
// warnings, so that no lookup is made for a plain title or an empty ID.
TEST_F(SmallComponentsTest, APlainHeaderStaysAsItIsUntilTheNextTextID) {
    const auto language = [](const char* id, const char* text) {
        return std::make_shared<LocalisationLanguage>(id, id, nullptr,
                                                      LocalisationLanguage::Texts{{"A", text}});
    };
    LocalisationManager& languages = *LocalisationManager::Instance();
    languages.SetLanguages({language("en", "Alpha"), language("de", "Anfang")});
    languages.SetLanguage("en", false);
    LoadUi(R"({"name": "MenuBar", "template": "templates/shell/menu-bar"})");
    auto& controls = Ui<MenuBarControls>("MenuBar");
    const auto& header = Ui<Text>("Header");
    Step();
    std::size_t warnings = log.Warnings().size();
    // The empty ID that it held before the plain text hides it, and there is no text to look up.
    controls.SetHeader("Title");
    controls.SetHeaderLocalised("");
    EXPECT_FALSE(Find("Ui/**/Header").Active());
    EXPECT_EQ(header.Content(), "");
    EXPECT_EQ(log.Warnings().size(), warnings);

    controls.SetHeaderLocalised("A");
    Step();
    // Counted afresh, so that warnings from the steps so far are not charged to the plain title.
    warnings = log.Warnings().size();

    controls.SetHeader("Title");
    languages.SetLanguage("de", false);
    EXPECT_EQ(header.Content(), "Title");
    EXPECT_EQ(log.Warnings().size(), warnings);
    // "A" is also the ID that was set before the plain title. It must still be applied and not
    // passed over as unchanged, and it gives the German text since the language moved on
    // meanwhile.
    controls.SetHeaderLocalised("A");
    EXPECT_EQ(header.Content(), "Anfang");
    languages.SetLanguage("en", false);
    EXPECT_EQ(header.Content(), "Alpha");
}

TEST_F(SmallComponentsTest, TheDisplayPanelHasOneButtonForEachDisplay) {
    LoadUi(
        R"({"name": "Panel", "components": {"Column": {}, "UIPanelDisplaySelect": {"_rectTransformContent": ".",
        "_displayButtonTemplate": {"template": "templates/ui/button", "with": {"text": "?"}}}}})");
    int chosen = -1;
    // The second Setup asks for fewer buttons than the first, so three children at the end show
    // that the old five were replaced and not added to.
    for (const int count : {5, 3}) {
        Ui<UIPanelDisplaySelect>("Panel").Setup(
            count, {&log, [&](platform::Object*, int display) { chosen = display; }});
        Step();
    }
    const auto& panel = Ui<platform::Transform>("Panel");
    ASSERT_EQ(panel.ChildCount(), 3);
    // The buttons come from one template, so the middle one gets a name of its own by which the
    // lookup and the tap can find it.
    panel.Children()[1]->Owner().SetName("Second");
    EXPECT_EQ(Ui<Text>("Second/Label").Content(), "Display 2");
    Tap("Second");
    // The callback receives the index from zero, whereas the caption counts from one: index 1 is
    // "Display 2".
    EXPECT_EQ(chosen, 1);
}

// The weights are 3 and 1, and the entry without a module counts as finished. With Work at 0.5 the
// total is (3 * 0.5 + 1 * 1) / 4, or 62.5 percent; with Work at 1 it is 4 / 4, or 100.
TEST_F(SmallComponentsTest, AProgressStepWeighsTheStepsThatItFollows) {
    Load(R"([{"name": "Total", "components": {"OptionModuleProgress":
                 {"_weightedModuleOptions": [{"_optionModule": "Work", "_fWeight": 3}, {"_fWeight": 1}]}}},
             {"name": "Work", "components": {"OptionModule": {}}}])");
    auto& total = Get<OptionModule>("Total");
    // Both recorders are attached before Initialize, so a report made while starting would be
    // recorded too. The exact list below therefore also rules out an early 25 for the empty entry
    // alone.
    Recorder done(total.Done());
    Recorder percent(total.Progress100Changed());
    total.Initialize();
    for (const float progress : {0.5f, 1.0f}) {
        Get<OptionModule>("Work").SetProgress(progress);
        Step(2);
    }
    EXPECT_THAT(percent.values, ElementsAre(62.5f, 100));
    EXPECT_EQ(done.Count(), 1);
}

TEST_F(SmallComponentsTest, TheStandAloneLoaderLeavesTheActivationToItsCaller) {
    const Ref<StartScreenSceneLoader> loader = &Add<StartScreenSceneLoader>();
    std::shared_ptr<platform::SceneOperation> held;
    loader->LoadScene(
        1, {&log, [&](platform::Object*, std::shared_ptr<platform::SceneOperation> load) {
                // Keeping the shared pointer holds the operation beyond the loader, which is gone
                // by the time the scene is activated.
                held = load;
            }});
    Step(5);
    ASSERT_TRUE(held);
    // The loader has removed itself once the operation was handed over, yet the scene has not
    // changed: from here on, activation rests with whoever holds the operation.
    EXPECT_FALSE(loader);
    EXPECT_NE(platform::Scenes::Current().Name(), "start");

    held->SetAllowSceneActivation(true);
    Step();
    EXPECT_EQ(platform::Scenes::Current().Name(), "start");
}

TEST_F(SmallComponentsTest, OnlyTheFirstSceneOfAProcessCountsAsTheStart) {
    for (const bool isFirst : {true, false}) {
        // Each pass loads a new Mark that starts inactive, so the second pass cannot inherit the
        // first one's activation.
        Load(R"([{"name": "Probe", "children": [{"name": "Mark", "active": false}], "components": {
            "EventOnAppstart": {"_appstartDetected": [{"to": "Mark", "call": "SetActive", "with": true}]},
            "LifecycleEvent": {"_onFirstUpdate": [{"call": "Check"}]}}}])");
        Step(2);
        EXPECT_EQ(Find("Probe/Mark").Active(), isFirst);
    }
}

TEST_F(SmallComponentsTest, TheStartChapterRecordsAStartEntryAndAsksForTheOtherScenesOnceAProcess) {
    SceneStack& stack = *SceneStack::Instance();
    // The cases build on one another and must keep this order, since the stack lasts across the
    // loads. The second leaves a start entry on top, and the third, which pushes nothing, starts
    // from it.
    const struct {
        const char* name;
        std::shared_ptr<SceneData> onTop;
        bool asksForScenes;
        bool asksForReload;
    } cases[] = {
        {"an entry that asks for nothing", Chapters::GetSceneDataStart(false, false), false, false},
        {"another chapter's entry", Chapters::GetSceneDataOverview(), true, true},
        {"the entry recorded then", nullptr, false, true},
    };
    for (const auto& [name, onTop, asksForScenes, asksForReload] : cases) {
        SCOPED_TRACE(name);
        if (onTop) {
            stack.PushDebug(onTop);
        }
        Load(
            R"([{"name": "Start", "children": [{"name": "Scenes", "active": false}, {"name": "Reload", "active": false}],
            "components": {"ChapterStartResources": {
                "AdditionalScenesRequested": [{"to": "Scenes", "call": "SetActive", "with": true}],
                "ReloadResourcesRequested": [{"to": "Reload", "call": "SetActive", "with": true}]}}}])");
        Get<ChapterStartResources>("Start").Initialize();
        EXPECT_EQ(Find("Start/Scenes").Active(), asksForScenes);
        EXPECT_EQ(Find("Start/Reload").Active(), asksForReload);
    }
    // The start entry, the overview entry and the one recorded above it. The third case found a
    // start entry on top and added none.
    ASSERT_EQ(stack.SceneStackList().size(), 3);
    const auto* recorded = dynamic_cast<const SceneDataStart*>(stack.CurrentSceneData());
    ASSERT_TRUE(recorded);
    // The recorded entry still asks for the additional scenes, so it is not the entry that held
    // them back in the third case but the fact that they had been asked for before.
    EXPECT_TRUE(recorded->RequestAdditionalScenes && recorded->RequestResourceReload);
}

TEST_F(SmallComponentsTest, TheSupportIdentifiersAreLogged) {
    LoadShell(R"("Apprating": {})");
    EXPECT_EQ(log.Count("device identifier: " + platform::Device::UniqueId()), 1);
    EXPECT_EQ(log.Count("analytics user id: " + platform::Device::UserId()), 1);
}

// Adding regions drops a repeated ID, two entries of the three remaining, and does not announce a
// choice. SetRegion does announce it, even with false as its second argument.
TEST_F(SmallComponentsTest, WiringHearsOfRegionsAndKeepsTheChoiceAcrossLists) {
    LoadUi(
        R"({"name": "Mark", "active": false}, {"name": "Regions", "components": {"RegionManagerInterface": {
        "_registrationType": "OnCreate", "RegionChanged": [{"to": "Mark", "call": "SetActive", "with": true}]}}})");
    auto& regions = Ui<RegionManagerInterface>("Regions");
    const auto region = [](const char* id, const char* name) {
        return std::make_shared<Region>(id, name);
    };
    regions.AddRegions({region("de", "First"), region("de", "Second"), region("at", "")});
    EXPECT_EQ(RegionManager::Instance()->RegionCount(), 2);
    EXPECT_FALSE(Find("Ui/Mark").Active());

    regions.SetRegion("de", false);
    EXPECT_TRUE(Find("Ui/Mark").Active());
    // The choice is kept by ID and not by object or position: "de" now stands second, behind "gb",
    // and the region reported is the new list's "Third".
    regions.SetRegions({region("gb", ""), region("de", "Third")});
    EXPECT_EQ(RegionManager::Instance()->Region()->Name(), "Third");
}

// The chain runs from Reload through the loader to LoadComplete, whose calls put the loaded
// languages in place before the preferred "de" is chosen from them. The listener then writes the
// language's name into the model. It may take several frames, hence RunUntil.
TEST_F(SmallComponentsTest, ReloadingTheLanguagesIsFollowedByTheTrackedLanguage) {
    LoadShell(
        R"("LocalisationLoaderResourcesJSON": {}, "LocalisationLanguageSet": {"_preferredLanguages": ["de"]},
        "LocalisationReload": {}, "LocalisationLoaderManager": {"_loader": [":LocalisationLoaderResourcesJSON"],
            "LoadComplete": [{"call": "SetLoadResults"}, {"call": "SetPreferredLanguage", "with": false}]})");
    auto& model = Add<TrackingData>();
    Add<LanguageChangeListener>().Initialize(&model, *LocalisationManager::Instance());
    EXPECT_EQ(model.UserLanguage(), "Unknown ISO");

    Get<LocalisationReload>("Shell").Reload();
    EXPECT_TRUE(RunUntil([&] { return model.UserLanguage() == "Deutsch"; }));
}

// What closes is the parent of the object with the preferences panel, two levels above the item,
// and not the item's own parent.
TEST_F(SmallComponentsTest, ALanguageItemClosesThePopUpAroundItsPanel) {
    Load(
        R"([{"name": "PopUp", "children": [{"name": "Panel", "components": {"UIPanelPreferencesLanguage": {}},
        "children": [{"name": "Item", "components": {"LanguageItemHideParent": {}}}]}]}])");
    Get<LanguageItemHideParent>("PopUp/Panel/Item").HideParent();
    EXPECT_FALSE(Find("PopUp").Active());
}

// Each case leaves out one reference that its component needs, or lists a null, and expects one
// error that names the gap while the frames go on. The three carrousel cases leave out the
// template, the canvas and the base in turn.
TEST_F(SmallComponentsTest, AMissingSceneReferenceIsLoggedAndSkipped) {
    Install(ResourceObjectHelper::GetResourceDefinitionMain(), R"({"_eulaVersion": 2})");
    // The lookup of "It" happens when the function is called, since each case replaces the object.
    const auto play = [this] { Get<AnimationFairMode>("It").SetPlayAnimation(true); };
    const auto fill = [this] {
        Get<CreateObjectCarrousel>("It").Initialize(platform::ParseJson<std::vector<CarrouselItem>>(
            R"([{"_id": "Halvik", "_title": "A"}])"));
    };
    const std::string link = R"("_clickObjectTemplate": {"template": "templates/product/link"})";
    const std::string hand = R"({"name": "Hand", "active": false})";
    const std::string wait = R"({"name": "Wait", "components": {"OptionModuleWaitTimer": {}}})";
    const struct {
        std::string components;
        std::string children;
        std::function<void()> start;
        const char* message;
    } cases[] = {
        {R"("ChapterMainResources": {}, "EULACheck": {})", "", [] {}, "Dialog not set"},
        {R"("AnimationFairMode": {"_handParent": "Hand"})", hand, play, "Orbit camera or hand"},
        {R"("AnimationFairMode": {"_camera": "Rig/Camera"})",
         R"({"name": "Rig", "template": "templates/orbit_camera"})", play, "Orbit camera or hand"},
        {R"("CreateObjectCarrousel": {"_clickObjectParent": "Links", "_rotationBase": "."})",
         R"({"name": "Links", "rect": {}, "components": {"Canvas": {}}})", fill,
         "Template, canvas or base"},
        {R"("CreateObjectCarrousel": {)" + link + R"(, "_rotationBase": "."})", "", fill,
         "Template, canvas or base"},
        {R"("CreateObjectCarrousel": {)" + link + R"(, "_clickObjectParent": "Links"})",
         R"({"name": "Links", "rect": {}, "components": {"Canvas": {}}})", fill,
         "Template, canvas or base"},
        {R"("StartScreenFlow": {"_flow": [null, {"_optionModule": "Wait"}]})", wait, [] {},
         "OptionModuleFlow not set"},
        {R"("StartScreenFlow": {"_flow": [{"_optionModule": "Wait", "_optionModuleActivationRequirements": [null]}]})",
         wait, [] {}, "OptionModule not set at Wait"},
    };
    for (const auto& [components, children, start, message] : cases) {
        Load(R"([{"name": "It", "components": {)" + components + R"(}, "children": [)" + children +
             "]}]");
        // Several cases share a message, so what counts is the difference and not the total. It is
        // taken after the load, so the error has to come from the frames or from start.
        const int before = log.Count(message);
        Step();
        start();
        Step(5);
        EXPECT_EQ(log.Count(message), before + 1) << components;
        // Taking the errors empties the list for the next case, and any error with another text
        // fails here.
        for (const std::string& error : log.TakeErrors()) {
            EXPECT_THAT(error, HasSubstr(message)) << components;
        }
    }
}

// Each link costs a canvas, a picture, a caption and their meshes in every frame.
TEST_F(SmallComponentsTest, ACarrouselShowsItsFirstEntriesUpToItsBound) {
    Load(R"([{"name": "Camera", "components": {"Camera": {}}},
        {"name": "Carrousel", "components": {"CreateObjectCarrousel": {"_rotationBase": ".",
            "_clickObjectParent": "/Links", "_clickObjectTemplate": {"template": "templates/product/link"}}}},
        {"name": "Links", "rect": {"Width": 1, "Height": 1}, "scale": 0.0044,
            "components": {"Canvas": {"Mode": "World"}}}])");
    std::vector<CarrouselItem> items;
    for (const int count : {7, 8000}) {
        const std::string entry = R"({"_id": "Halvik", "_title": "A"})";
        std::string entries = entry;
        for (int i = 1; i < count; ++i) {
            entries += "," + entry;
        }
        items = platform::ParseJson<std::vector<CarrouselItem>>("[" + entries + "]");
        auto& links = Find("Links").GetTransform();
        // DestroyNow takes the child out at once, which this loop needs in order to end. Clearing
        // also keeps the first pass's 7 links out of the second pass's count.
        while (links.ChildCount() > 0) {
            platform::DestroyNow(&links.Children().front()->Owner());
        }
        Get<CreateObjectCarrousel>("Carrousel").Initialize(items);
        Step();
        // 7 entries give 7 links, and 8000 give the bound of 64. Only the larger list is reported,
        // and only once, as the exact match of the log below shows.
        EXPECT_EQ(links.ChildCount(), std::min(count, CreateObjectCarrousel::kMostLinks));
    }
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Carrousel (CreateObjectCarrousel): _objects holds 8000 "
                                      "entries, of which only the first 64 are shown")));
}

// The setting names a file and an object to picture, so there would be something to write. After
// three frames the whole home directory is searched, so a picture would be found wherever it was
// put below it.
TEST_F(SmallComponentsTest, TheScreenshotPlaceholderIsReadFromSceneDataAndTakesNoPicture) {
    LoadShell(R"("ScreenshotUtility": {"_filePath": "shots", "_settings": [
        {"type": "ScreenshotSetting", "fileName": "front", "screenshotObject": "Shell"}]})");
    Step(3);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path())) {
        EXPECT_NE(entry.path().extension(), ".png") << entry.path();
    }
}

}
}
