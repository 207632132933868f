#include "shell/fair/FairMode.h"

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

    bool FiresAfter(float seconds) {
        TapAt({10, 10});
        Run(seconds);
        return Mode().AnimationPlaying();
    }

    void Report(UpdateLogicResult result) {
        Get<UpdateFairModeBlock>("Shell").HandleUpdateStep({.Result = result});
    }
};

TEST_F(FairModeTest, FiresOnceSwitchedOnWithoutAnyNavigationAndEndsAtATouch) {
    EXPECT_FALSE(FiresAfter(3));
    Mode().SetFairModeActive(true);
    EXPECT_TRUE(FiresAfter(3));
    EXPECT_TRUE(Chapters::IsOverviewScene());
    Mode().SetIdleTime(5);
    EXPECT_FALSE(FiresAfter(4));
    EXPECT_TRUE(FiresAfter(6));
}

TEST_F(FairModeTest, ASceneLoadLiftsTheBlockOfARestartButNotThatOfARunningUpdate) {
    using enum UpdateLogicResult;
    Mode().SetFairModeActive(true);
    for (const auto& [result, firesAtOnce, firesAfterLoad] : {std::tuple{CheckInit, false, false},
                                                              {CheckNoUpdate, true, true},
                                                              {UpdateInit, false, false},
                                                              {RestartCountdown, false, true}}) {
        Report(result);
        EXPECT_EQ(FiresAfter(3), firesAtOnce) << EnumName(result);
        Chapters::LoadProductStatic(EProductType::Carport);
        EXPECT_EQ(FiresAfter(3), firesAfterLoad) << EnumName(result);
    }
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
    EXPECT_EQ(opened.Count(), 1);
    EXPECT_FALSE(rating.DialogOpen());
}

TEST_F(FairModeTest, ItsIdleTimeStartsAtAMinuteAndIsStoredAfterAChange) {
    Get<PreferenceSetting>("Shell").Initialize();
    Run(2);
    EXPECT_EQ(Mode().IdleTime(), 60);
    EXPECT_FALSE(platform::Preferences::HasKey("FairModeIdleTime"));
    Mode().SetIdleTime(90);
    Run(2);
    EXPECT_EQ(platform::Preferences::GetFloat("FairModeIdleTime"), 90);
}

TEST_F(FairModeTest, TheOperatorsGesturesNeedTheirFullCount) {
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
    for (const int button : {1, 2, 1, 1}) {
        EXPECT_TRUE(Mode().FairModeActive());
        InputQueue::MouseButton(button, true);
        InputQueue::MouseButton(button, false);
        Step(2);
    }
    EXPECT_FALSE(Mode().FairModeActive());
}

}
}
