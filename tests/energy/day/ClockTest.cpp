/*
 * Runs a clock of the day, the player that moves it and a general timer through simulated frames,
 * and checks the minutes, states and firings they report. A Recorder collects what an event sends
 * from the moment it is attached, so where it is created decides which values a test sees. The
 * tests also cover time-outs that are no number or are started again by their own listeners, and
 * the clock's display.
 */
#include "content_framework/state/ValueStates.h"
#include "energy/EnergyTest.h"
#include "energy/day/ContinousTimer.h"
#include "energy/day/TimeOfDay.h"
#include "energy/day/TimeOfDayDisplay.h"
#include "energy/day/TimeOfDayPlayer.h"
#include "platform/reflect/Wiring.h"
#include "platform/ui/text/Text.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using enum VideoPlayerState;

// At 0.1 s for a minute the day of 1440 minutes takes 144 s. The scene sets no start time, so the
// 600 in the tests is the components' own default.
class DayClock : public EnergyTest {
protected:
    DayClock() {
        Load(R"([{"name": "Day", "components": {"TimeOfDay": {}, "TimeOfDayPlayer": {
            "_timeOfDay": ".", "_secondsPerMinute": 0.1, "_curvePlayToStart": "easeInOut"}}}])");
    }

    TimeOfDay& Clock() { return Get<TimeOfDay>("Day"); }
    TimeOfDayPlayer& Player() { return Get<TimeOfDayPlayer>("Day"); }
};

TEST_F(DayClock, WrapsWholeDaysAndThenClampsToItsWindow) {
    Recorder minutes(Clock().TimeChanged());
    for (const int minute : {1440, 0, 1500, -5}) {
        Clock().SetTime(minute);
    }
    Clock().SetTimeMin(600);
    Clock().SetTimeMax(720);
    Clock().SetTime(800);
    // 1440 wraps to 0, the following 0 changes nothing and is not sent, 1500 wraps to 60, and -5
    // is clamped to 0 rather than wrapped. The new minimum then pushes the clock to 600, and 800
    // is held at the maximum of 720.
    EXPECT_THAT(minutes.values, ElementsAre(0, 60, 0, 600, 720));
}

TEST_F(DayClock, ANeverSetClockPlaysOneDayFromTheStartTime) {
    Recorder minutes(Clock().TimeChanged());
    Recorder states(Player().StateChange());
    Player().Play();
    EXPECT_THAT(minutes.values, ElementsAre(600));

    // Three frames of 0.25 s are 7.5 minutes, shown as 607. The 600 frames after that add 1500
    // minutes, more than a day, so the player ends back at the start time, reporting Pause before
    // Stop.
    Step(3, 0.25f);
    EXPECT_EQ(Clock().Time(), 607);
    Step(600, 0.25f);
    EXPECT_EQ(Clock().Time(), 600);
    EXPECT_THAT(states.values, ElementsAre(Play, Pause, Stop));
}

TEST_F(DayClock, PlayingAfterAStopEasesBackButAfterAPauseGoesOn) {
    // 300 minutes past the start at 600 is 900. After the pause, 0.15 s adds 1.5 minutes and gives
    // 901 with no easing back.
    Player().DebugSetOffset(300);
    Player().Pause();
    Player().Play();
    Run(0.15f);
    EXPECT_EQ(Clock().Time(), 901);

    Player().Stop();
    Recorder states(Player().StateChange());
    Player().Play();
    Run(1);
    // After a stop the clock first returns from 901 to 600. Halfway through the easing it is near
    // 750, and just after 2 s it has arrived.
    EXPECT_NEAR(Clock().Time(), 750, 1);
    Run(1.05f);
    EXPECT_EQ(Clock().Time(), 600);
    // Attached after Stop, so that state is missing here. Play is reported twice in this one run.
    EXPECT_THAT(states.values, ElementsAre(Play, Play));
}

TEST_F(DayClock, APlayingClockStandsWhileItsObjectIsSwitchedOffAndThenGoesOn) {
    Player().Play();
    Step(3, 0.25f);
    // Attached once the clock is playing: switching the object off and on must not report any
    // state, as the player still counts as playing.
    Recorder states(Player().StateChange());
    Find("Day").SetActive(false);
    const int minute = Clock().Time();
    Step(3, 0.25f);
    EXPECT_EQ(Clock().Time(), minute);
    Find("Day").SetActive(true);
    Step(3, 0.25f);
    EXPECT_GT(Clock().Time(), minute);
    EXPECT_EQ(Player().State(), Play);
    EXPECT_THAT(states.values, ElementsAre());
}

// A minute shorter than a frame steps whole days at a time, which still come past the start time.
TEST_F(DayClock, AMinuteShorterThanAFrameEndsTheDayWithinAFewFrames) {
    // At 1e-12 s a minute, a frame of 10 ms would span 10,000,000,000 minutes, more than a 32-bit
    // int can hold, so the elapsed minutes must be reduced before they become one.
    for (const char* seconds : {"1.2e-5", "1e-6", "1e-12"}) {
        SCOPED_TRACE(seconds);
        const std::string name = fmt::format("Short {}", seconds);
        Load(fmt::format(R"([{{"name": "{}", "components": {{"TimeOfDay": {{}},
            "TimeOfDayPlayer": {{"_timeOfDay": ".", "_secondsPerMinute": {}}}}}}}])",
                         name, seconds));
        auto& player = Get<TimeOfDayPlayer>(name);
        Recorder states(player.StateChange());
        player.Play();
        Step(30);
        EXPECT_EQ(Get<TimeOfDay>(name).Time(), 600);
        EXPECT_THAT(states.values, ElementsAre(Play, Pause, Stop));
    }
}

TEST_F(DayClock, ADetailHoldsAtTheEndOfItsWindow) {
    Clock().SetTimeMin(1200);
    Clock().SetTimeMax(1320);
    Player().Play();
    // 30 s are 300 minutes, well beyond the window's 120. The clock holds at the last minute and
    // the player goes on playing, instead of stopping as it does after a whole day.
    Run(30);
    EXPECT_EQ(Clock().Time(), 1320);
    EXPECT_EQ(Player().State(), Play);
}

TEST_F(DayClock, ATimerFiresAfterEachTimeOutOrOnlyOnce) {
    Load(
        R"([{"name": "Once", "components": {"ContinousTimer": {"_timeout": 1}, "ContinousTimerControl": {}}},
             {"name": "Again", "components": {"ContinousTimer": {"_timeout": 1, "_singleUse": false}}}])");
    Recorder once(Get<ContinousTimer>("Once").OnTimeoutReached());
    Recorder again(Get<ContinousTimer>("Again").OnTimeoutReached());
    Get<ContinousTimerControl>("Once").StartAndTriggerAll();
    Run(2.5f);
    EXPECT_EQ(once.Count(), 1);
    // Started through the control on the other object, this timer fires at once and then after 1 s
    // and 2 s. The single-use one fires once in the same time.
    EXPECT_EQ(again.Count(), 3);
}

// A float that a scene wires into the time-out may be no number, such as a ratio of nothing to
// nothing: such a time-out is never passed.
TEST_F(DayClock, ATimeOutThatIsNoNumberNeverFires) {
    // The wired call writes the state's value straight into the timer's _timeout field.
    Load(R"([{"name": "Timer", "components": {"ContinousTimer": {"_singleUse": false},
        "FloatState": {"ValueChanged": [{"to": ":ContinousTimer", "call": "_timeout"}]}}}])");
    Get<FloatState>("Timer").SetValue(NAN);
    auto& timer = Get<ContinousTimer>("Timer");
    Recorder fired(timer.OnTimeoutReached());
    timer.StartReset();
    // Comparisons with NAN are false, so a test for elapsed time above the time-out never passes.
    // Turned round into "not yet below", it would fire on the first frame.
    Step(10);
    EXPECT_EQ(fired.Count(), 0);
}

TEST_F(DayClock, TheDisplayWritesHoursAndMinutesWithTwoDigitsAfterTheSign) {
    Load(R"([{"name": "Clock", "rect": {}, "components": {"TimeOfDayDisplay": {
        "_textHour": "Hour", "_textMinute": "Minute"}}, "children": [
        {"name": "Hour", "components": {"Text": {}}}, {"name": "Minute", "components": {"Text": {}}}]}])");
    std::vector<std::string> shown;
    // 545 is 9 * 60 + 5. Division rounds towards zero, so -5 gives hour 0 and minute -5, and -65
    // gives -1 and -5: each part carries its own sign, which does not count as one of the two
    // digits.
    for (const int minute : {545, -5, -65}) {
        Get<TimeOfDayDisplay>("Clock").HandleTimeChanged(minute);
        shown.push_back(Get<platform::Text>("Clock/Hour").Content() + ":" +
                        Get<platform::Text>("Clock/Minute").Content());
    }
    EXPECT_THAT(shown, ElementsAre("09:05", "00:-05", "-01:-05"));
}

// A listener of the time-out that starts its timer again makes it fire a frame later, from frame to
// frame: a cycle that waits for the app's time, which goes on at its pace for good.
TEST_F(DayClock, ATimerThatItsTimeOutStartsAgainGoesOnEachFrame) {
    struct Case {
        const char* timer;
        const char* call;
        int listeners;
    };
    // With two listeners the timer is started twice for each firing, yet it must still fire once a
    // frame rather than double.
    const Case cases[] = {
        {R"("_timeout": 1)", "StartAndTrigger", 1},
        {R"("_timeout": 1)", "StartAndTrigger", 2},
        {R"("_timeout": 1, "_singleUse": false)", "StartAndTrigger", 1},
        {R"("_timeout": 0)", "StartReset", 2},
    };
    // Three times the nesting limit, so a restart that ran inside the call before it would hit
    // that limit long before the end.
    constexpr int kFrames = 3 * platform::kMaxWiredNesting;
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} x{}", each.timer, each.call, each.listeners));
        std::string listeners;
        for (int i = 0; i < each.listeners; ++i) {
            listeners += fmt::format(R"({}{{"call": "{}"}})", i ? ", " : "", each.call);
        }
        Load(fmt::format(R"([{{"name": "Timer", "components": {{"ContinousTimer": {{{},
            "OnTimeoutReached": [{}]}}}}}}])",
                         each.timer, listeners));
        auto& timer = Get<ContinousTimer>("Timer");
        Recorder fired(timer.OnTimeoutReached());
        // Taking the value here drops what loading left behind, so the check at the end covers
        // just these frames.
        platform::TakeMostWiredWorkLeft();
        (timer.*(std::string_view(each.call) == "StartReset" ? &ContinousTimer::StartReset
                                                             : &ContinousTimer::StartAndTrigger))();
        Step(kFrames);
        // The tolerance of one allows for a start that fires at once and for one that waits for
        // the next frame.
        EXPECT_NEAR(fired.Count(), kFrames, 1);
        // The work left over must stay small however many frames pass, which shows that the
        // restarts do not pile up.
        EXPECT_LT(platform::TakeMostWiredWorkLeft(), 10);
    }
}
}
}
