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
// row does its part, and what started it goes on working. Each case is started twice.
TEST_F(Cycles, AFanOutThatEndsGoesThroughWhole) {
    const std::string tally = R"([{"to": "/Tally:Tally", "call": "Count"}])";
    struct Case {
        const char* name;
        std::string row;
        int rows;
        /// Where the rows are: shown by a press, or opened as a scene by one.
        bool inScene;
        float seconds;
        int expected;
    };
    const std::string delayed = fmt::format(R"({{"_onEvent": {}}})", tally);
    const Case cases[] = {
        {"rows delayed a frame, shown by a press",
         fmt::format(R"("LifecycleEvent": {{"_onActivateDelayed": [{}]}})", delayed), 1200, false,
         0.1f, 1200},
        {"rows delayed a frame, in a scene opened by a press",
         fmt::format(R"("LifecycleEvent": {{"_onActivateDelayed": [{}]}})", delayed), 1200, true,
         0.1f, 1200},
        {"rows with two delayed entries",
         fmt::format(R"("LifecycleEvent": {{"_onActivateDelayed": [{0}, {0}]}})", delayed), 600,
         false, 0.1f, 1200},
        {"rows that move a value",
         fmt::format(
             R"("SmoothFloat": {{"_mode": "Linear", "_speed": 10, "ValueTargetReached": {}}},
             "LifecycleEvent": {{"_onActivate": [{{"to": ":SmoothFloat", "call": "Toggle01"}}]}})",
             tally),
         1100, false, 1, 1100},
        // Each starts itself again, every half second, for ten seconds.
        {"timers in a scene opened by a press",
         fmt::format(R"("LifecycleEventLite": {{"_method": "OnActivate",
             "_invocationType": "DelayBySeconds", "_delaySeconds": 0.5,
             "_eventInvoked": [{{"call": "Invoke"}}, {}]}})",
                     R"({"to": "/Tally:Tally", "call": "Count"})"),
         1100, true, 10, 1100 * 20},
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
            each.inScene ? R"({"to": ":SceneManagementMethods", "call": "LoadSceneAdditive",
                               "with": "rows"})"
                         : R"({"to": "/Panel", "call": "SetActive", "with": true})";
        Load(fmt::format(
            R"([{{"name": "Tally", "components": {{"Tally": {{}}}}}},
            {{"name": "Panel", "active": false, "children": [{}]}},
            {{"name": "Button", "components": {{"SceneManagementMethods": {{}},
                "LifecycleEventLite": {{"_method": "None", "_eventInvoked": [{}]}}}}}}])",
            each.inScene ? "" : rows, press));
        for (int round = 1; round <= 2; ++round) {
            Get<LifecycleEventLite>("Button").Invoke();
            Run(each.seconds + 0.25f);
            EXPECT_NEAR(Get<Tally>("Tally").count, round * each.expected, each.rows / 10) << round;
            if (each.inScene) {
                platform::Scenes::UnloadAsync("rows");
            } else {
                Find("Panel").SetActive(false);
            }
            Step(2);
        }
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
}

}
}
