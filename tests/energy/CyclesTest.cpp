#include "content_framework/state/BinaryState.h"
#include "content_framework/state/LifecycleEventLite.h"
#include "energy/EnergyTypes.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/Scenes.h"
#include "support/RuntimeTest.h"

namespace orvanta {
namespace {

/// Counts the rounds of a cycle.
struct Tally : platform::Component {
    int count = 0;

    static void Describe(platform::TypeBuilder<Tally>& type) {
        type.Handler("Count", [](Tally& self) { ++self.count; });
    }
};

class Cycles : public RuntimeTest {
protected:
    Cycles()
        : RuntimeTest([](platform::TypeRegistry& types) {
              RegisterEnergyTypes(types);
              types.Add<Tally>();
          }) {}
};

// A cycle whose rounds wait for the app's time is content: it goes on for as long as the stand
// runs, at its pace, and meets no bound. Each plays for eight hours of the app's time, in the
// longest frames that the clock takes.
TEST_F(Cycles, ThoseThatWaitForTimeGoOnForEightHours) {
    constexpr float kFrameLength = 1.0f / 3;
    constexpr int kFrames = 8 * 3600 * 3;
    const std::string tally = R"({"to": "/Tally:Tally", "call": "Count"})";
    struct Case {
        const char* name;
        std::string components;
        int framesARound;
    };
    const Case cases[] = {
        // Three frames of moving, and one in which the arrival is told.
        {"a ping-pong", R"("SmoothFloat": {"_mode": "Linear", "_speed": 1,
             "ValueTargetReached": [{"call": "Toggle01"}, <tally>]},
             "LifecycleEvent": {"_onFirstUpdate": [{"to": ":SmoothFloat", "call": "ValueTarget",
                                                    "with": 1}]})",
         4},
        // A time-out is over once more than half a second has gone.
        {"a blink", R"("ContinousTimer": {"_timeout": 0.5, "_singleUse": true,
             "OnTimeoutReached": [{"call": "StartReset"}, {"to": ":EngineObjectMethods",
             "call": "ToggleSetActive", "with": "/Lamp"}, <tally>]},
             "EngineObjectMethods": {},
             "LifecycleEvent": {"_onFirstUpdate": [{"to": ":ContinousTimer",
                                                    "call": "StartReset"}]})",
         2},
        {"a delay of frames", R"("LifecycleEventLite": {"_method": "OnFirstUpdate",
             "_invocationType": "DelayByFrames", "_delayFrames": 30,
             "_eventInvoked": [{"call": "Invoke"}, <tally>]})",
         30},
        {"a delay of seconds", R"("LifecycleEventLite": {"_method": "OnFirstUpdate",
             "_invocationType": "DelayBySeconds", "_delaySeconds": 0.5,
             "_eventInvoked": [{"call": "Invoke"}, <tally>]})",
         2},
        {"a delayed custom event", R"("LifecycleEvent": {
             "_onFirstUpdate": [{"call": "OnCustom"}],
             "_onCustomDelayed": [{"_delayType": "Seconds", "_fDelaySeconds": 0.5,
                                   "_onEvent": [{"call": "OnCustom"}, <tally>]}]})",
         2},
        // Two slides of thirty seconds.
        {"a slideshow restarted on pause", R"(
             "Slideshow": {"_slides": [{"_fDuration": 30}, {"_fDuration": 30}]},
             "SlideshowControl": {"_slideshow": ".", "_wrapMode": "Clamp",
                 "_onStateChanged": [{"to": ":ESlideshowControlStateArgumentEventWrapper",
                                      "call": "HandleESlideshowControlState"}]},
             "ESlideshowControlStateArgumentEventWrapper": {"_onStatePaused": [
                 {"to": ":SlideshowControl", "call": "SlideIndex", "with": 0},
                 {"to": ":SlideshowControl", "call": "Play"}, <tally>]},
             "LifecycleEvent": {"_onFirstUpdate": [
                 {"to": ":SlideshowControl", "call": "SlideIndex", "with": 0},
                 {"to": ":SlideshowControl", "call": "Play"}]})",
         180},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::string components = each.components;
        for (std::size_t at; (at = components.find("<tally>")) != std::string::npos;) {
            components.replace(at, 7, tally);
        }
        Load(fmt::format(
            R"([{{"name": "Tally", "components": {{"Tally": {{}}}}}}, {{"name": "Lamp"}},
            {{"name": "Cycle", "components": {{{}}}}}])",
            components));
        platform::TakeDeepestWiredNesting();
        platform::TakeMostWiredWorkLeft();
        platform::TakeMostWiredCallsInAFrame();
        Step(kFrames, kFrameLength);
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        EXPECT_NEAR(Get<Tally>("Tally").count, kFrames / each.framesARound, 1);
        if (std::string_view(each.name) == "a blink") {
            EXPECT_EQ(Find("Lamp").Active(), Get<Tally>("Tally").count % 2 == 0);
        }
        EXPECT_LT(platform::TakeDeepestWiredNesting(), platform::kMaxWiredNesting / 5);
        EXPECT_LT(platform::TakeMostWiredWorkLeft(), platform::kMaxWiredWorkLeft / 5);
        EXPECT_LT(platform::TakeMostWiredCallsInAFrame(), platform::kMaxWiredCallsPerFrame / 5);
    }
}

// Work that a fan-out leaves for later frames ends by itself, however many rows it reaches: every
// row does its part, and what started it goes on working. A case started by a press is started
// twice.
TEST_F(Cycles, AFanOutThatEndsGoesThroughWhole) {
    const std::string tally = R"([{"to": "/Tally:Tally", "call": "Count"}])";
    /// Where the rows are: shown by a press, in a scene that a press opens, or in the scene that
    /// code loads.
    enum class Where { Shown, Opened, Loaded };
    struct Case {
        const char* name;
        std::string row;
        int rows;
        Where where;
        float seconds;
        /// What each row counts.
        int counted;
    };
    const std::string delayed = fmt::format(R"({{"_onEvent": {}}})", tally);
    // Starts itself again every half second: twenty rounds in ten seconds.
    const auto timer = [&](std::string_view method) {
        return fmt::format(R"("LifecycleEventLite": {{"_method": "{}",
             "_invocationType": "DelayBySeconds", "_delaySeconds": 0.5,
             "_eventInvoked": [{{"call": "Invoke"}}, {}]}})",
                           method, R"({"to": "/Tally:Tally", "call": "Count"})");
    };
    const Case cases[] = {
        {"rows delayed a frame, shown by a press",
         fmt::format(R"("LifecycleEvent": {{"_onActivateDelayed": [{}]}})", delayed), 1200,
         Where::Shown, 0.1f, 1},
        {"rows delayed a frame, in a scene opened by a press",
         fmt::format(R"("LifecycleEvent": {{"_onActivateDelayed": [{}]}})", delayed), 1200,
         Where::Opened, 0.1f, 1},
        {"rows with two delayed entries",
         fmt::format(R"("LifecycleEvent": {{"_onActivateDelayed": [{0}, {0}]}})", delayed), 600,
         Where::Shown, 0.1f, 2},
        {"rows that move a value",
         fmt::format(
             R"("SmoothFloat": {{"_mode": "Linear", "_speed": 10, "ValueTargetReached": {}}},
             "LifecycleEvent": {{"_onActivate": [{{"to": ":SmoothFloat", "call": "Toggle01"}}]}})",
             tally),
         1100, Where::Shown, 1, 1},
        {"timers in a scene opened by a press", timer("OnActivate"), 1100, Where::Opened, 10, 20},
        {"timers in the loaded scene, from activation", timer("OnActivate"), 1100, Where::Loaded,
         10, 20},
        {"timers in the loaded scene, from the first update", timer("OnFirstUpdate"), 1100,
         Where::Loaded, 10, 20},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::string rows;
        for (int i = 0; i < each.rows; ++i) {
            rows += fmt::format(R"({}{{"name": "Row{}", "components": {{{}}}}})", i ? "," : "", i,
                                each.row);
        }
        WriteAsset("scenes/rows.json", fmt::format(R"({{"objects": [{}]}})", rows));
        const std::string press =
            each.where == Where::Opened
                ? R"({"to": ":SceneManagementMethods", "call": "LoadSceneAdditive",
                     "with": "rows"})"
                : R"({"to": "/Panel", "call": "SetActive", "with": true})";
        Load(fmt::format(
            R"([{{"name": "Tally", "components": {{"Tally": {{}}}}}},
            {{"name": "Panel", "active": false, "children": [{}]}},
            {{"name": "Button", "components": {{"SceneManagementMethods": {{}},
                "LifecycleEventLite": {{"_method": "None", "_eventInvoked": [{}]}}}}}}{}{}])",
            each.where == Where::Shown ? rows : "", press, each.where == Where::Loaded ? "," : "",
            each.where == Where::Loaded ? rows : ""));
        const int presses = each.where == Where::Loaded ? 1 : 2;
        for (int round = 1; round <= presses; ++round) {
            if (each.where != Where::Loaded) {
                Get<LifecycleEventLite>("Button").Invoke();
            }
            Run(each.seconds + 0.25f);
            EXPECT_EQ(Get<Tally>("Tally").count, round * each.rows * each.counted) << round;
            if (each.where == Where::Opened) {
                platform::Scenes::UnloadAsync("rows");
            } else {
                Find("Panel").SetActive(false);
            }
            Step(2);
        }
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
}

// A cycle that doubles its work every frame fills what may wait: its chain is cut, with one error
// naming what began it and who asked last, and its work ends. The press that began it begins a
// new chain, and the rest of the app starts its routines again.
TEST_F(Cycles, ACycleThatDoublesIsCutWithOneErrorAndItsPressWorksAgain) {
    const std::string again = R"({"_delayType": "Frames", "_iDelayFrames": 1,
        "_onEvent": [{"call": "OnCustom"}, {"to": "/Tally:Tally", "call": "Count"}]})";
    Load(fmt::format(R"([{{"name": "Tally", "components": {{"Tally": {{}}}}}},
        {{"name": "Doubling", "components": {{"LifecycleEvent": {{"_onCustomDelayed": [{0}, {0}]}}}}}},
        {{"name": "Button", "components": {{"LifecycleEventLite": {{"_method": "None",
            "_eventInvoked": [{{"to": "/Doubling:LifecycleEvent", "call": "OnCustom"}}]}}}}}},
        {{"name": "Other", "components": {{"LifecycleEventLite": {{"_method": "None",
            "_invocationType": "DelayByFrames", "_delayFrames": 1,
            "_eventInvoked": [{{"to": "/Tally:Tally", "call": "Count"}}]}}}}}}])",
                     again));
    const int before = platform::WorkWaiting();
    for (int press = 0; press < 2; ++press) {
        Get<LifecycleEventLite>("Button").Invoke();
        Step(20);
        EXPECT_EQ(platform::WorkWaiting(), before) << press;
        if (press == 0) {
            EXPECT_THAT(
                log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(fmt::format(
                    "[Wiring] Wired calls that began with an event of Button (LifecycleEventLite) "
                    "that calls LifecycleEvent.OnCustom on Doubling (LifecycleEvent) run away, "
                    "with "
                    "{} pieces of work left for later frames, the last asked for by an event of "
                    "Doubling (LifecycleEvent) calls LifecycleEvent.OnCustom on Doubling "
                    "(LifecycleEvent): no call of theirs is made",
                    platform::kMaxWorkWaiting))));
        } else {
            // The log counts the same error again as a repeat.
            log.TakeErrors();
        }
        // It went on until a round would have been more than may wait.
        EXPECT_GE(Get<Tally>("Tally").count, (press + 1) * platform::kMaxWorkWaiting / 2) << press;
    }
    const int counted = Get<Tally>("Tally").count;
    Get<LifecycleEventLite>("Other").Invoke();
    Step(2);
    EXPECT_EQ(Get<Tally>("Tally").count, counted + 1);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// Cycles that branch, begun apart, fill what may wait together while each holds less than half of
// it. Each is cut in its turn, with one error naming what began it, and their work ends within
// frames; a fan-out, a ping-pong and timers that run meanwhile go through whole, and each button
// starts its cycle again when it is pressed again.
TEST_F(Cycles, BranchingCyclesBegunApartAreCutInTurnWhileWhatEndsGoesThrough) {
    constexpr int kRows = 1200;
    // Each round starts two more, three frames on. The buttons' cycles go in step and share what
    // may wait equally; one frame makes fewer wired calls than it may even when all is theirs.
    const auto cycle = [](std::string_view name) {
        const std::string again =
            R"({"_delayType": "Frames", "_iDelayFrames": 3, "_onEvent": [{"call": "OnCustom"}]})";
        return fmt::format(R"({{"name": "{0}", "components": {{"LifecycleEvent": {{
            "_onCustomDelayed": [{1}, {1}]}}}}}})",
                           name, again);
    };
    // A button, or a hook of the scene's start, that begins a cycle.
    const auto begin = [](std::string_view name, std::string_view method, std::string_view what) {
        return fmt::format(R"({{"name": "{}", "components": {{"LifecycleEventLite": {{
            "_method": "{}", "_eventInvoked": [{}]}}}}}})",
                           name, method, what);
    };
    const auto starts = [](std::string_view cycle) {
        return fmt::format(R"({{"to": "/{}:LifecycleEvent", "call": "OnCustom"}})", cycle);
    };
    // Rows that wait until the cycles have filled what may wait.
    std::string rows;
    for (int i = 0; i < kRows; ++i) {
        rows += fmt::format(R"({}{{"name": "Row{}", "components": {{"LifecycleEvent": {{
            "_onActivateDelayed": [{{"_delayType": "Frames", "_iDelayFrames": 90,
                "_onEvent": [{{"to": "/Rows:Tally", "call": "Count"}}]}}]}}}}}})",
                            i ? "," : "", i);
    }
    // Timers that start themselves again, each in a chain of its own, some in every frame.
    constexpr int kTimers = 300;
    std::string timers;
    for (int i = 0; i < kTimers; ++i) {
        timers += fmt::format(R"({{"name": "Timer{}", "components": {{"LifecycleEventLite": {{
            "_invocationType": "DelayBySeconds", "_delaySeconds": {},
            "_eventInvoked": [{{"call": "Invoke"}}]}}}}}}, )",
                              i, 0.5 + (i % 30) / 60.0);
    }
    const std::string common =
        timers +
        fmt::format(
            R"({{"name": "Rows", "components": {{"Tally": {{}}}}}},
        {{"name": "Arrivals", "components": {{"Tally": {{}}}}}},
        {{"name": "Panel", "active": false, "children": [{}]}},
        {},
        {{"name": "PingPong", "components": {{
            "SmoothFloat": {{"_mode": "Linear", "_speed": 10, "ValueTargetReached": [
                {{"call": "Toggle01"}}, {{"to": "/Arrivals:Tally", "call": "Count"}}]}},
            "LifecycleEvent": {{"_onFirstUpdate": [{{"to": ":SmoothFloat", "call": "ValueTarget",
                                                     "with": 1}}]}}}}}},
        {}, {}, {}, {})",
            rows, begin("Show", "None", R"({"to": "/Panel", "call": "SetActive", "with": true})"),
            cycle("CycleA"), cycle("CycleB"), begin("A", "None", starts("CycleA")),
            begin("B", "None", starts("CycleB")));
    const auto cutError = [](std::string_view by, std::string_view cycle) {
        return fmt::format(
            "[Wiring] Wired calls that began with an event of {0} (LifecycleEventLite) that calls "
            "LifecycleEvent.OnCustom on {1} (LifecycleEvent) run away",
            by, cycle);
    };
    const auto cuts = [&](const std::vector<std::string>& errors, std::string_view by,
                          std::string_view cycle) {
        return std::ranges::count_if(errors, [&](const std::string& error) {
            return error.find(cutError(by, cycle)) != std::string::npos;
        });
    };
    const auto pressBoth = [&] {
        Get<LifecycleEventLite>("A").Invoke();
        Get<LifecycleEventLite>("B").Invoke();
    };
    struct Case {
        const char* name;
        std::string more;
        /// What began each cycle, and the cycle.
        std::vector<std::pair<std::string, std::string>> begun;
    };
    const Case cases[] = {
        {"two cycles begun by two buttons", "", {{"A", "CycleA"}, {"B", "CycleB"}}},
        {"three cycles, the third begun by the scene's start",
         ", " + cycle("CycleC") + ", " + begin("Start", "OnFirstUpdate", starts("CycleC")),
         {{"A", "CycleA"}, {"B", "CycleB"}, {"Start", "CycleC"}}},
    };
    // Each cycle doubles every three frames, so that they fill what may wait after some thirty;
    // the rows are raised after ninety.
    constexpr int kCutWithin = 60;
    constexpr int kFrames = 150;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Load(fmt::format("[{}{}]", common, each.more));
        const int before = platform::WorkWaiting();
        platform::TakeMostWorkWaiting();
        Get<LifecycleEventLite>("Show").Invoke();
        pressBoth();
        Step(kCutWithin);
        EXPECT_EQ(platform::TakeMostWorkWaiting(), platform::kMaxWorkWaiting);
        // The ping-pong's piece of work, each timer's and each row's.
        EXPECT_EQ(platform::WorkWaiting(), before + 1 + kTimers + kRows);
        EXPECT_EQ(Get<Tally>("Rows").count, 0);
        Step(kFrames - kCutWithin);
        EXPECT_EQ(platform::WorkWaiting(), before + 1 + kTimers);
        EXPECT_EQ(Get<Tally>("Rows").count, kRows);
        // The ping-pong keeps its pace: six frames of moving, and one in which the arrival is told.
        EXPECT_NEAR(Get<Tally>("Arrivals").count, (kFrames + 1) / 7, 1);
        std::vector<std::string> errors = log.TakeErrors();
        for (const auto& [by, cycle] : each.begun) {
            EXPECT_EQ(cuts(errors, by, cycle), 1) << by;
        }
        // The cycles' other rounds are refused while what was cut still waits.
        for (const std::string& error : errors) {
            if (error.find("run away") == std::string::npos) {
                EXPECT_THAT(error, testing::MatchesRegex(R"(\[Component\.StartRoutine\] Cycle. )"
                                                         R"(\(LifecycleEvent\): no routine .*)"));
            }
        }

        // Both buttons begin new chains, which run away again and are cut again.
        pressBoth();
        Step(kCutWithin);
        EXPECT_EQ(platform::TakeMostWorkWaiting(), platform::kMaxWorkWaiting);
        EXPECT_EQ(platform::WorkWaiting(), before + 1 + kTimers);
        errors = log.TakeErrors();
        EXPECT_EQ(cuts(errors, "A", "CycleA"), 1);
        EXPECT_EQ(cuts(errors, "B", "CycleB"), 1);
    }
}

// A row of states, each of which sets the next one when it changes, goes through in one frame,
// both ways, far deeper than content nests otherwise.
TEST_F(Cycles, ACascadeOfStatesThatEndsGoesThroughInOneFrame) {
    constexpr int kStates = 120;
    std::string states;
    for (int i = 0; i < kStates; ++i) {
        const auto next = [&](bool active) {
            return i + 1 < kStates ? fmt::format(R"([{{"to": "/S{}:BinaryState", "call": "SetState",
                                                    "with": {}}}])",
                                                 i + 1, active)
                                   : std::string("[]");
        };
        states += fmt::format(
            R"(, {{"name": "S{}", "components": {{"BinaryState": {{"_onStateActivate": {},
                "_onStateNotActive": {}}}}}}})",
            i, next(true), next(false));
    }
    Load(R"([{"name": "Tally", "components": {"Tally": {}}})" + states + "]");
    for (const bool active : {false, true, false}) {
        Get<BinaryState>("S0").SetState(active);
        for (int i = 0; i < kStates; ++i) {
            ASSERT_EQ(Get<BinaryState>(fmt::format("S{}", i)).State() ==
                          BinaryState::EBinaryState::Active,
                      active)
                << i;
        }
    }
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

}
}
