#include "energy/EnergyTest.h"
#include "energy/day/ContinousTimer.h"
#include "energy/day/TimeOfDay.h"
#include "energy/day/TimeOfDayPlayer.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using enum VideoPlayerState;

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
    EXPECT_THAT(minutes.values, ElementsAre(0, 60, 0, 600, 720));
}

TEST_F(DayClock, ANeverSetClockPlaysOneDayFromTheStartTime) {
    Recorder minutes(Clock().TimeChanged());
    Recorder states(Player().StateChange());
    Player().Play();
    EXPECT_THAT(minutes.values, ElementsAre(600));

    Step(3, 0.25f);
    EXPECT_EQ(Clock().Time(), 607);
    Step(600, 0.25f);
    EXPECT_EQ(Clock().Time(), 600);
    EXPECT_THAT(states.values, ElementsAre(Play, Pause, Stop));
}

TEST_F(DayClock, PlayingAfterAStopEasesBackButAfterAPauseGoesOn) {
    Player().DebugSetOffset(300);
    Player().Pause();
    Player().Play();
    Run(0.15f);
    EXPECT_EQ(Clock().Time(), 901);

    Player().Stop();
    Recorder states(Player().StateChange());
    Player().Play();
    Run(1);
    EXPECT_NEAR(Clock().Time(), 750, 1);
    Run(1.05f);
    EXPECT_EQ(Clock().Time(), 600);
    EXPECT_THAT(states.values, ElementsAre(Play, Play));
}

TEST_F(DayClock, ADetailHoldsAtTheEndOfItsWindow) {
    Clock().SetTimeMin(1200);
    Clock().SetTimeMax(1320);
    Player().Play();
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
    EXPECT_EQ(again.Count(), 3);
}

}
}
