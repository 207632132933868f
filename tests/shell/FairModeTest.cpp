/*
 * Checks the demo that plays when the shell is left idle, in two halves. The first fixture works
 * on the idle time: a tap starts the wait anew, time runs, and the test reads whether the demo
 * plays while updates, the rating dialog, stored preferences and gestures have their say. The
 * second loads only the animation, a hand that visits stops once a camera move has ended, and
 * records where it presses. Both load their scene in the constructor, and the waits in the tests
 * rest on the values written there.
 */
#include "shell/fair/FairMode.h"

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "shell/fair/AnimationFairMode.h"

#include "content_framework/preferences/PreferenceSetting.h"
#include "platform/services/Preferences.h"
#include "platform/services/WallClock.h"
#include "shell/ShellTest.h"
#include "shell/UpdateLogicStepResult.h"
#include "shell/fair/UpdateFairModeBlock.h"
#include "shell/rating/MainResources.h"

namespace orvanta {
namespace {

class FairModeTest : public ShellTest {
protected:
    // The shell starts in the Module chapter, so a test can see that the demo goes to the overview
    // by itself. The 3 second waits of the tests are measured against the idle time of 2 seconds
    // set here.
    FairModeTest() {
        LoadShell(
            R"("InputIdle": {}, "FairMode": {"_idleTime": 2}, "UpdateFairModeBlock": {"_fairMode": "."},
            "PreferenceSettingFairmode": {"_fairMode": "."},
            "MainResources": {"_ratingDialogue": "Dialog"}, "RatingFairModeBlock": {"_fairMode": ".", "_mainResources": "."},
            "FiveFingerTap": {"_count": 2, "_triggered": [{"call": "FairModeActive", "with": true}]},
            "MouseLeftDownRightCount": {"_count": 2, "_idsHold": "PointerID0", "_idTrigger": "PointerID1",
                                        "_triggered": [{"call": "FairModeActive", "with": false}]})",
            R"({"name": "Dialog"})");
        Chapters::LoadProductStatic(EProductType::Module);
        Step();
    }

    FairMode& Mode() { return Get<FairMode>("Shell"); }

    // The tap ends a demo that is playing and restarts the idle time, so calls can follow each
    // other without the last result carrying over.
    bool FiresAfter(float seconds) {
        TapAt({10, 10});
        Run(seconds);
        return Mode().AnimationPlaying();
    }

    void Report(UpdateLogicResult result, UpdateLogicSteo step = UpdateLogicSteo::Check) {
        Get<UpdateFairModeBlock>("Shell").HandleUpdateStep({.Step = step, .Result = result});
    }
};

TEST_F(FairModeTest, FiresOnceSwitchedOnWithoutAnyNavigationAndEndsAtATouch) {
    EXPECT_FALSE(FiresAfter(3));
    Mode().SetFairModeActive(true);
    EXPECT_TRUE(FiresAfter(3));
    EXPECT_TRUE(Chapters::IsOverviewScene());
    Mode().SetIdleTime(5);
    // With 5 seconds set, 4 are too few and 6 are enough. The first answer also shows that the
    // touch ended the demo that was playing.
    EXPECT_FALSE(FiresAfter(4));
    EXPECT_TRUE(FiresAfter(6));
}

// The rows run on one shell, each report taking the place of the one before. The step matters as
// well as the result: CheckInit reported with Init is lifted by a scene load, while the same
// result reported with Check outlasts it. CheckNoUpdate lets the demo play at once.
TEST_F(FairModeTest, ASceneLoadLiftsTheBlockOfARestartButNotThatOfARunningUpdate) {
    using enum UpdateLogicResult;
    using Step = UpdateLogicSteo;
    Mode().SetFairModeActive(true);
    // The flow's first step comes before the check, which may refuse to run.
    for (const auto& [result, step, firesAtOnce, firesAfterLoad] :
         {std::tuple{CheckInit, Step::Init, false, true},
          {CheckInit, Step::Check, false, false},
          {CheckNoUpdate, Step::Check, true, true},
          {UpdateInit, Step::Update, false, false},
          {RestartCountdown, Step::RestartRequest, false, true}}) {
        Report(result, step);
        EXPECT_EQ(FiresAfter(3), firesAtOnce) << EnumName(result) << " " << EnumName(step);
        Chapters::LoadProductStatic(EProductType::Carport);
        EXPECT_EQ(FiresAfter(3), firesAfterLoad) << EnumName(result) << " " << EnumName(step);
    }
    // The update scene itself holds the demo back, even after CheckNoUpdate, the result that let
    // it play at once in the table.
    Chapters::LoadUpdateSceneStatic();
    Report(CheckNoUpdate);
    EXPECT_FALSE(FiresAfter(3));
}

TEST_F(FairModeTest, TheRatingDialogNeverStaysOverTheDemo) {
    auto& rating = Get<MainResources>("Shell");
    Recorder opened(rating.DialogOpened());
    platform::WallClock::Advance(std::chrono::minutes(20));
    Mode().SetFairModeActive(true);
    EXPECT_TRUE(FiresAfter(3));
    // The one opening shows that the dialog did come up, so finding it closed does not just mean
    // that the rating was not due.
    EXPECT_EQ(opened.Count(), 1);
    EXPECT_FALSE(rating.DialogOpen());
}

TEST_F(FairModeTest, ItsIdleTimeStartsAtAMinuteAndIsStoredAfterAChange) {
    // Initialize replaces the fixture's 2 seconds by 60. That default is not written to the
    // preferences, not even after 2 seconds of running; the change to 90 is.
    Get<PreferenceSetting>("Shell").Initialize();
    Run(2);
    EXPECT_EQ(Mode().IdleTime(), 60);
    EXPECT_FALSE(platform::Preferences::HasKey("FairModeIdleTime"));
    Mode().SetIdleTime(90);
    Run(2);
    EXPECT_EQ(platform::Preferences::GetFloat("FairModeIdleTime"), 90);
}

TEST_F(FairModeTest, AStoredIdleTimeOfAnotherKindLeavesTheMinute) {
    platform::WriteFileAtomically(platform::Folders::Config() / "preferences.json",
                                  R"({"FairModeIdleTime": {"text": "x"}})");
    // The file was written past Preferences, which must read it again before Initialize asks for
    // the key. The key then holds an object where a number is needed, so the default stays and one
    // message is logged.
    platform::Preferences::Reload();
    Get<PreferenceSetting>("Shell").Initialize();
    EXPECT_EQ(Mode().IdleTime(), 60);
    EXPECT_EQ(log.Count("FairModeIdleTime is of another kind"), 1);
}

TEST_F(FairModeTest, TheOperatorsGesturesNeedTheirFullCount) {
    // Four fingers stay down while each tap adds a fifth. With _count at 2, the first tap must
    // change nothing.
    for (int finger = 1; finger <= 4; ++finger) {
        InputQueue::TouchBegin(finger, {100 * finger, 100});
    }
    TapAt({600, 100});
    EXPECT_FALSE(Mode().FairModeActive());
    TapAt({600, 100});
    EXPECT_TRUE(Mode().FairModeActive());
    for (int finger = 1; finger <= 4; ++finger) {
        InputQueue::TouchEnd(finger, {100 * finger, 100});
    }
    Step(3);

    MouseButton(true);
    // The left button stays down throughout. Button 2 breaks the sequence: after 1, 2, 1 the count
    // stands at one again, and the last 1 makes it two. Were button 2 ignored, the third press
    // would switch the mode off and the check before the fourth would fail.
    for (const int button : {1, 2, 1, 1}) {
        EXPECT_TRUE(Mode().FairModeActive());
        InputQueue::MouseButton(button, true);
        InputQueue::MouseButton(button, false);
        Step(2);
    }
    EXPECT_FALSE(Mode().FairModeActive());
}

class FairDemoTest : public ShellTest {
protected:
    FairDemoTest() { LoadDemo(); }

    /// The hand's two pictures may have components of their own.
    void LoadDemo(const std::string& hand = "{}", const std::string& open = "{}") {
        // The pieces join into one JSON document, so hand and open must each be a whole object.
        // They become the components of Hand and of Hand/Open.
        Load(R"([{"name": "Rig", "template": "templates/orbit_camera"},
            {"name": "View", "template": "templates/orbit_preset", "with": {"azimut": 40, "distance": 6}},
            {"name": "$n", "position": "$p", "each": [{"n": "Stop0", "p": [-1, 0, 0]},
                {"n": "Stop1", "p": [0, 1, 0]}, {"n": "Stop2", "p": [1, 0, 0]}]},
            {"name": "Demo", "components": {"AnimationFairMode": {
                "_positions": [{"_transformHand": "Stop0"}, {"_transformHand": "Stop1"}, {"_transformHand": "Stop2"}],
                "_curve": [[0, 0], [0.5, 1]], "_handParent": "Hand", "_handNormal": "Hand/Open",
                "_handClick": "Hand/Pressing", "_camera": "Rig/Camera", "_cameraTransition": "Rig",
                "_cameraPreset": "View"}},
             "children": [{"name": "Hand", "active": false, "components": )" +
             hand + R"(, "children": [{"name": "Open", "components": )" + open +
             R"(}, {"name": "Pressing"}]}]}])");
        Step();
    }

    AnimationFairMode& Demo() { return Get<AnimationFairMode>("Demo"); }
    bool HandShown() { return Find("Demo/Hand").Active(); }

    /// The stops at which the hand presses, in the order of its presses within the time.
    std::vector<int> PressedStops(float seconds) {
        const auto& camera = Get<platform::Camera>("Rig/Camera");
        std::vector<int> stops;
        bool pressing = false;
        for (float time = 0; time < seconds; time += kFrame) {
            Step();
            const bool pressed = HandShown() && Find("Demo/Hand/Pressing").Active();
            // The change from not pressing to pressing is what counts, so a press held over many
            // frames is listed once.
            if (pressed && !pressing) {
                const Vector3 hand = Find("Demo/Hand").GetTransform().Position();
                for (int stop = 0; stop < 3; ++stop) {
                    // Hand and stop are compared in screen pixels, with less than one pixel of
                    // difference allowed on each axis. A press away from the stops adds no entry,
                    // and the list then comes out short.
                    const Vector3 target = camera.WorldToScreenPoint(
                        Find(fmt::format("Stop{}", stop)).GetTransform().Position());
                    if (std::abs(hand.x - target.x) < 1 && std::abs(hand.y - target.y) < 1) {
                        stops.push_back(stop);
                    }
                }
            }
            pressing = pressed;
        }
        return stops;
    }
};

TEST_F(FairDemoTest, TheHandGoesRoundItsStopsOnceTheCameraHasArrived) {
    Demo().SetPlayAnimation(true);
    // Asked for twice but stopped once below: the single stop must be enough to end it.
    Demo().SetPlayAnimation(true);
    Run(0.6f);
    EXPECT_FALSE(HandShown()) << "not before the camera's move has ended";
    Demo().SetPlayAnimation(false);
    Run(2);
    EXPECT_FALSE(HandShown()) << "a move that ends after the demo was stopped starts nothing";

    Demo().SetPlayAnimation(true);
    // The fourth press lands on Stop0 again, so 19 seconds cover a whole round and the start of
    // the next.
    EXPECT_THAT(PressedStops(19), ElementsAre(0, 1, 2, 0));
    Demo().SetPlayAnimation(false);
    EXPECT_FALSE(HandShown());
}

// Content may write the list of stops while the demo goes round it.
TEST_F(FairDemoTest, TheHandGoesRoundTheStopsItHadWhenAHookEmptiesTheList) {
    const auto emptyingOn = [](const std::string& moment) {
        return R"({"LifecycleEvent": {")" + moment +
               R"(": [{"to": "/Demo", "call": "_positions", "with": []}]}})";
    };
    // As the hand shows, and as it presses for the first time.
    LoadDemo(emptyingOn("_onActivate"));
    Demo().SetPlayAnimation(true);
    EXPECT_THAT(PressedStops(19), ElementsAre(0, 1, 2, 0));
    // Here the hook sits on the open hand, which goes off as the pressing one takes its place, so
    // the list is emptied in the middle of a visit instead of before the first.
    LoadDemo("{}", emptyingOn("_onDeactivate"));
    Demo().SetPlayAnimation(true);
    EXPECT_THAT(PressedStops(19), ElementsAre(0, 1, 2, 0));
}

TEST_F(FairDemoTest, ADemoSwitchedOffEndsAndGoesRoundAgainWhenSwitchedOnWhileStillAskedFor) {
    Demo().SetPlayAnimation(true);
    EXPECT_THAT(PressedStops(10), ElementsAre(0, 1));
    Find("Demo").SetActive(false);
    Run(2);
    Find("Demo").SetActive(true);
    EXPECT_FALSE(HandShown());
    // Stops 0 and 1 were done before the switching off, yet the list begins at 0 and not at 2: no
    // progress is kept.
    EXPECT_THAT(PressedStops(14), ElementsAre(0, 1, 2)) << "from the start, camera move and all";

    // Asked for while switched off, the demo waits for the switching on.
    Find("Demo").SetActive(false);
    Demo().SetPlayAnimation(false);
    Demo().SetPlayAnimation(true);
    Find("Demo").SetActive(true);
    EXPECT_THAT(PressedStops(10), ElementsAre(0, 1));
    Find("Demo").SetActive(false);
    // The request is withdrawn while the object is off, so nothing may be left of it to start when
    // the object comes on.
    Demo().SetPlayAnimation(false);
    Find("Demo").SetActive(true);
    EXPECT_THAT(PressedStops(8), IsEmpty());
}

}
}
