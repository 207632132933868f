/*
 * Starts routines on one probe, steps through frames and compares the marks they leave, most of
 * which carry the frame they were made in. A routine that is stopped, or whose nested routine
 * fails, shows by the marks that are missing and by a handle that turns false.
 */
#include "platform/reflect/Wiring.h"
#include "platform/scene/Probe.h"
#include "platform/scene/Time.h"

namespace orvanta {
namespace {

using namespace platform;

class Routines : public ProbeTest {
protected:
    // Routines still run on a disabled component; only the object's deactivation ends them.
    Routines() { probe.SetEnabled(false); }

    // Both parameters are values, as the coroutine keeps them beyond its first wait, when a
    // caller's temporaries are gone.
    Routine Mark(std::string name, Wait wait) {
        co_await wait;
        marks.push_back(fmt::format("{} {}", name, Time::FrameCount()));
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("nested failure");
    }

    Routine Nest() {
        co_await Mark("inner", NextFrame());
        marks.push_back("outer");
        co_await Fail();
        marks.push_back("unreachable");
    }

    Routine ReplaceSelf() {
        co_await NextFrame();
        // Stop does not cut off the step that is running: the lines below still run, and the
        // routine ends at its next wait.
        handle.Stop();
        handle = probe.StartRoutine(Mark("replacement", NextFrame()));
        marks.push_back("ran on");
        co_await NextFrame();
        marks.push_back("unreachable");
    }

    Probe& probe = Add<Probe>();
    RoutineHandle handle;
    std::vector<std::string> marks;
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
    Time::SetScale(0.5f);
    probe.StartRoutine(Mark("scaled", Seconds(0.5)));
    probe.StartRoutine(Mark("real", RealSeconds(0.5)));
    probe.StartRoutine(Mark("end", EndOfFrame()));
    probe.StartRoutine(Mark("next", NextFrame()));
    probe.StartRoutine(Mark("until", Until([] { return Time::FrameCount() == 7; })));
    Run(2);
    // Half a second at scale 0.5 takes a whole real one, hence frame 60 against 30. "end" was
    // started before "next", yet comes after it within frame 1.
    EXPECT_THAT(marks, testing::ElementsAre("next 1", "end 1", "until 7", "real 30", "scaled 60"));
}

TEST_F(Routines, PastTheBoundOfWorkWaitingNoRoutineStartsWithOneError) {
    // Content that starts routines which wait, frame after frame, faster than they end.
    const int room = kMaxWorkWaiting - WorkWaiting();
    int started = 0;
    for (int frame = 0; frame < 3; ++frame) {
        // The limit on started ends the loop even if no routine is ever refused.
        while (started <= kMaxWorkWaiting && probe.StartRoutine(Mark("waited", Seconds(5)))) {
            ++started;
        }
        Step();
    }
    EXPECT_EQ(started, room);
    EXPECT_EQ(TakeMostWorkWaiting(), kMaxWorkWaiting);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(fmt::format(
                    "[Component.StartRoutine] {}: no routine is started, as {} pieces of work wait "
                    "for later frames already, the most there may be",
                    probe.ToString(), kMaxWorkWaiting)));

    // Work that has ended makes room again.
    Run(6);
    // The refused routines never ran, not even later.
    EXPECT_EQ(marks.size(), static_cast<std::size_t>(room));
    EXPECT_TRUE(probe.StartRoutine(Mark("again", NextFrame())));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(Routines, ANestedRoutineRunsInPlaceAndPassesItsFailureUp) {
    handle = probe.StartRoutine(Nest());
    Step(3);
    // The failure comes a frame after "outer" and leaves through Nest, so its last mark is never
    // made.
    EXPECT_THAT(marks, testing::ElementsAre("inner 1", "outer"));
    EXPECT_FALSE(handle);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("nested failure")));
}

TEST_F(Routines, ARoutineMayReplaceItselfMidStep) {
    handle = probe.StartRoutine(ReplaceSelf());
    Step(5);
    EXPECT_THAT(marks, testing::ElementsAre("ran on", "replacement 2"));
}

TEST_F(Routines, DeactivatingTheObjectEndsThem) {
    handle = probe.StartRoutine(Mark("unreachable", NextFrame()));
    probe.Owner().SetActive(false);
    // Activating the object again in the same frame does not bring the routine back.
    probe.Owner().SetActive(true);
    Step(2);
    EXPECT_FALSE(handle);
    EXPECT_THAT(marks, testing::IsEmpty());
}

}
}
