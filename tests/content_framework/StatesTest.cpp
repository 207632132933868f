/*
 * Checks the content framework from the outside: a test loads a small JSON scene or adds
 * components, hooks a Recorder or the fixture's trace to their events, then steps frames and
 * compares what was announced, in which order and how often. The scenes wire components to one
 * another by name, so a call on one object travels through events to a second, where the result is
 * read. Most expectations depend on simulated time, so the order of loading, hooking, stepping and
 * switching off is part of what is tested. Later cases cover smooth floats, delayed lifecycle
 * events and slideshows, above all what happens when a listener changes the very thing that is
 * announcing.
 */
#include "content_framework/FrameworkTest.h"
#include "content_framework/model/Commands.h"
#include "content_framework/model/GenericControl.h"
#include "content_framework/model/GenericView.h"
#include "content_framework/slideshow/SlideshowControl.h"
#include "content_framework/slideshow/SlideshowControlProxy.h"
#include "content_framework/slideshow/SlideshowEventWrappers.h"
#include "content_framework/state/AnimationFloatValuePoll.h"
#include "content_framework/state/BinaryState.h"
#include "content_framework/state/BinaryStateGroup.h"
#include "content_framework/state/FloatCalculator.h"
#include "content_framework/state/FloatCalculatorModules.h"
#include "content_framework/state/LifecycleEvent.h"
#include "content_framework/state/LifecycleEventLite.h"
#include "content_framework/state/SmoothFloat.h"
#include "content_framework/state/ValueStates.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Text.h"
#include "support/Scaling.h"

namespace orvanta {
namespace {

using StatesTest = FrameworkTest;

// SetProperty reports through its result whether the value differed. A repeated value returns
// false and raises no PropertyChanged, which the view below relies on to see one entry for two
// equal sets.
struct Counter : BindableModel {
    bool Set(int value) { return SetProperty(count, value, "count"); }
    int count = 0;
};

struct CounterHolder : GenericModelComponent<Counter> {
    std::unique_ptr<Counter> CreateModel() override { return std::make_unique<Counter>(); }
};

// Keeps a history of the counts that it was told of, so a test can tell one announcement from two,
// which the final count alone would not show.
struct CounterView : GenericView<Counter, CounterHolder> {
    void Register(Counter* model) override {
        BasicView::Register(model);
        // The listener is filed under this view, which is the key that Unregister uses to take it
        // off again. It reads the count through Model() when the event comes, so it records the
        // value already written, not the one before.
        model->PropertyChanged().Add(this, [this] { seen.push_back(Model()->count); });
    }
    // Accepts a null model, for which there is nothing to detach from.
    void Unregister(Counter* model) override {
        if (model) {
            model->PropertyChanged().RemoveAll(this);
        }
    }
    std::vector<int> seen;
};

// The using declaration makes Model() public here, so that the test can write through the control.
struct CounterControl : GenericControl<Counter, CounterHolder> {
    using BasicControl::Model;
};

// The control comes first on purpose: with no holder in the scene it yields a null model and logs
// one error, and the same control finds the model once a holder exists. The view has to be
// registered before the first Set, since it records changes and not the current value.
TEST_F(StatesTest, ViewsSeeWhatControlsReallyChange) {
    auto& control = Add<CounterControl>();
    EXPECT_EQ(control.Model(), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("CounterHolder not found")));

    Add<CounterHolder>();
    auto& view = Add<CounterView>();
    Step();
    EXPECT_TRUE(control.Model()->Set(3));
    EXPECT_FALSE(control.Model()->Set(3));
    EXPECT_THAT(view.seen, ElementsAre(3));
}

// NaN compares unequal to itself, so a plain comparison would announce a change on every repeated
// set. Here 0 to NaN is a change, NaN to NaN is none and NaN to 1 is one again, which makes two.
TEST_F(StatesTest, AModelCountsTwoNaNAsTheSameValue) {
    struct Level : BindableModel {
        bool Set(float value) { return SetProperty(level, value, "level"); }
        float level = 0;
    } model;
    Recorder changes(model.PropertyChanged());
    EXPECT_TRUE(model.Set(NAN));
    EXPECT_FALSE(model.Set(NAN));
    EXPECT_TRUE(model.Set(1));
    EXPECT_EQ(changes.Count(), 2);
}

// An int state that was never set reports 2147483647 as its old value, so even a first set to 0 is
// a change and is announced.
TEST_F(StatesTest, AValueStateAnnouncesOldThenNewAndDropsEqualAndNestedSets) {
    auto& state = Add<IntState>();
    Trace(state.ValueChanging(), "changing");
    Trace(state.ValueChangedAdvanced(), "changed");
    // This nested set arrives while the change to 0 is still being announced. It must be dropped:
    // the next entries in the trace start from 0, not from 99.
    state.ValueChanged().Add(nullptr, [&] { state.SetValue(99); });

    state.SetValue(0);
    state.SetValue(0);
    // The flag number wraps at 32 bits: 33 means bit 1, so 0 becomes 0 | 2 = 2.
    state.AddFlag(33);
    // With the equality check off, setting 2 over 2 is announced in full, as "changed 2 2". The
    // second SetValue(0) above, made with the check on, left no entry.
    state.SetTriggerSetValueCheck(false);
    state.SetValue(2);
    EXPECT_THAT(trace, ElementsAre("changing 2147483647", "changed 0 2147483647", "changing 0",
                                   "changed 2 0", "changing 2", "changed 2 2"));

    // The first NaN is a change from the unset value. The second counts as equal to it, although
    // the two compare unequal as floats.
    auto& number = Add<FloatState>();
    Recorder changes(number.ValueChanged());
    number.SetValue(NAN);
    number.SetValue(NAN);
    EXPECT_EQ(changes.Count(), 1);
}

// Null and false are the same to a reader and to the listeners. The general event comes before the
// one for its particular value, and the whole changing pair before the changed pair. The second
// SetValue(true) adds nothing, and setting nullopt over true is announced as a change to false.
TEST_F(StatesTest, AnUnsetBoolStateReadsAndIsAnnouncedAsFalse) {
    auto& state = Add<BoolState>();
    Trace(state.ValueChanging(), "changing");
    Trace(state.ValueChangingFromFalse(), "from false");
    Trace(state.ValueChangingFromTrue(), "from true");
    Trace(state.ValueChanged(), "changed");
    Trace(state.ValueChangedToFalse(), "to false");
    Trace(state.ValueChangedToTrue(), "to true");

    state.SetValue(true);
    state.SetValue(true);
    state.SetValueNullable(std::nullopt);
    EXPECT_FALSE(state.Value());
    EXPECT_THAT(trace, ElementsAre("changing false", "from false", "changed true", "to true",
                                   "changing true", "from true", "changed false", "to false"));
}

TEST_F(StatesTest, AGroupKeepsItsMembersBetweenItsLimits) {
    // The template makes three objects, A, B and C. Their states ask the group before a change,
    // through the changeable check, and tell it afterwards. The second changed call has no target
    // name and so goes to the object's own handler, which copies the state to the toggle that the
    // test reads.
    Load(R"([{"name": "Group", "components": {
        "BinaryStateGroup": {"_iCountStatesActiveSimultaneously": 2, "_iCountStatesActiveSimultaneouslyMin": 1},
        "BinaryStateInitialize": {"_states": [{"_key": "A", "_value": "Active"}, {"_key": "B", "_value": "Active"}, {"_key": "C", "_value": "NotActive"}]}}},
      {"name": "$n", "rect": {}, "each": [{"n": "A"}, {"n": "B"}, {"n": "C"}], "components": {
        "Toggle": {}, "BinaryStateChangeHandlerSetToggle": {"_uiToggle": "."},
        "BinaryState": {"_onStateChangeableCheck": [{"to": "Group", "call": "HandleBinaryStateChangeableCheck"}],
                        "_onStateChanged": [{"to": "Group", "call": "HandleBinaryStateChanged"}, {"call": "HandleBinaryStateChanged"}]}}}])");
    Step();
    const auto switchedOn = [&] {
        std::string names;
        for (const char* name : {"A", "B", "C"}) {
            names += Get<platform::Toggle>(name).IsOn() ? name : "";
        }
        return names;
    };
    Recorder handled(Get<BinaryStateGroup>("Group").OnStateChangeHandled());
    // C would be the third active member where two are allowed, so the group switches off A, the
    // earliest of them. Two members change, yet the group reports one handled change.
    Get<BinaryState>("C").SetState(true);
    EXPECT_EQ(switchedOn(), "BC");
    EXPECT_EQ(handled.Count(), 1);

    // B may go, since C is still on. C may not, because that would leave none active where the
    // minimum is one, so the check refuses it and the toggle stays on.
    Get<BinaryState>("B").SetState(false);
    Get<BinaryState>("C").SetState(false);
    EXPECT_EQ(switchedOn(), "C");

    // A listener that throws stops that one change, not the ones after it.
    bool fail = true;
    handled.values.clear();
    Get<BinaryStateGroup>("Group").OnStateChangeHandled().Add(nullptr, [&] {
        if (std::exchange(fail, false)) {
            throw std::runtime_error("listener failed");
        }
    });
    // The recorder was added before the listener that throws, so it counts this change as well as
    // the next one. If the group stayed marked as busy after the exception, B's change would go
    // unhandled and the count would stop at 1.
    EXPECT_THROW(Get<BinaryState>("A").SetState(true), std::runtime_error);
    Get<BinaryState>("B").SetState(true);
    EXPECT_EQ(handled.Count(), 2);
}

// Many members that come and go, some of them pushed out by those after them, cost the group the
// same for each however many are active.
TEST_F(StatesTest, AGroupOfManyMembersHandlesEachChangeInTheSameTime) {
    // The outer lambda builds the scene for a given size and returns the work as a closure, which
    // keeps the setup apart from the handling. A size of 5000 gives a limit of 2500, so the second
    // half of the members meets a full group if the first half is active.
    const double growth = GrowthOverFourfold(5000, [&](int size) {
        // The load takes away the members of the last run, and each run makes them in a frame of
        // its own.
        Step();
        auto& group = LoadOne<BinaryStateGroup>(fmt::format(
            R"("BinaryStateGroup": {{"_iCountStatesActiveSimultaneously": {}}})", size / 2));
        std::vector<BinaryState*> states;
        for (int each = 0; each < size; ++each) {
            states.push_back(&Add<BinaryState>());
        }
        return [&group, states] {
            // These states have no events wired to the group, so the test calls its handler by
            // hand, here and after each forced switch-off below.
            for (BinaryState* state : states) {
                group.HandleBinaryStateChanged(state);
            }
            for (BinaryState* state : states) {
                state->SetStateForce(BinaryState::EBinaryState::NotActive);
                group.HandleBinaryStateChanged(state);
            }
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

// A's change handler writes an empty list into the initialiser that is still working through it. B
// comes after A in that list and must become active all the same, so the initialiser can't depend
// on its live list during the walk.
TEST_F(StatesTest, AnInitialiserSetsTheStatesItWasGivenThoughAStateEmptiesItsList) {
    Load(R"([{"name": "Init", "components": {"BinaryStateInitialize": {"_states": [
        {"_key": "A", "_value": "Active"}, {"_key": "B", "_value": "Active"}]}}},
      {"name": "A", "components": {"BinaryState": {"_onStateChanged": [
        {"to": "Init:BinaryStateInitialize", "call": "_states", "with": []}]}}},
      {"name": "B", "components": {"BinaryState": {}}}])");
    Step();
    EXPECT_EQ(Get<BinaryState>("B").State(), BinaryState::EBinaryState::Active);
}

// The Lamp module maps a distance of 0 to 20 onto 0 to 2, a tenth of the distance, and competes
// with a static 0.3. At 8 it gives 0.8 and wins, at 1 it gives 0.1 and the static module wins, and
// at 15 its 1.5 is cut to 1. The null entry between them must be passed over.
TEST_F(StatesTest, ACalculatorTakesTheLargestModuleWithinItsRange) {
    auto& calculator = LoadOne<FloatCalculator>(R"(
        "FloatCalculator": {"_mode": "Max", "_modules": [":FloatCalculatorModuleStatic", null, "Lamp"]},
        "FloatCalculatorModuleStatic": {"Value": 0.3}, "Camera": {}, "NullCameraController": {})",
                                                R"(
        {"components": {"CameraManagerInterface": {"_cameraControllers": ["It"], "_cameraControllerMain": "It"}}},
        {"name": "Lamp", "position": [0, 0, 8], "components": {"FloatCalculatorModuleCameraDistance":
            {"_transform": ".", "_mapping": {"linear": [[0, 0], [20, 2]]}}}})");
    for (const auto& [distance, value] : {std::pair{8.0f, 0.8f}, {1.0f, 0.3f}, {15.0f, 1.0f}}) {
        Find("Lamp").GetTransform().SetPosition({0, 0, distance});
        Step(2);
        EXPECT_NEAR(calculator.Value(), value, 1e-4f);
    }
}

TEST_F(StatesTest, ACameraModuleStopsFollowingTheMainCameraWhenRemoved) {
    LoadOne<FloatCalculatorModuleCameraAngle>(R"(
        "FloatCalculatorModuleCameraAngle": {"_transform": "."}, "Camera": {}, "NullCameraController": {})",
                                              R"(
        {"components": {"CameraManagerInterface": {"_cameraControllers": ["It"], "_cameraControllerMain": "It"}}})");
    Step();
    const Event<CameraController*>& changed =
        CameraManager::Instance()->MainCameraControllerChanged;
    // The count of one listener is asserted before the module is destroyed. Without it, zero dead
    // listeners would also be the answer for a module that had never subscribed. The event belongs
    // to the camera manager, on an object of its own, so it outlives the module and would keep a
    // stale entry.
    auto& module = Get<FloatCalculatorModuleCameraAngle>("It");
    ASSERT_EQ(ListenersOf(changed, module), 1);
    platform::DestroyNow(&module);
    EXPECT_EQ(DeadListeners(changed), 0);
}

TEST_F(StatesTest, ASmoothFloatTravelsInEachModeAndArrivesWhenSwitchedOff) {
    // Each string closes the mode's value and adds the settings that go with it, to be spliced
    // into the component's JSON. The doubled braces in the format strings stand for single ones.
    for (const char* mode : {R"("Linear", "_speed": 2)", R"("TimedCurve", "_curve": "linear")",
                             R"("SmoothDamp", "_smoothTime": 0.6, "_smoothMaxSpeed": 9)"}) {
        SCOPED_TRACE(mode);
        auto& smooth = LoadOne<SmoothFloat>(fmt::format(R"("SmoothFloat": {{"_mode": {}}})", mode));
        Recorder reached(smooth.ValueTargetReached());
        // The first target is jumped to at once and counts as reached, which gives the second a
        // known start. From 2 towards 0 at speed 2, half a second leads to 1; the linear curve is
        // half way there too.
        smooth.SetValueTarget(2);
        smooth.SetValueTarget(0);
        Run(0.5f);
        EXPECT_NEAR(smooth.Value(), 1, 0.1f);
        Run(4);
        // Toggle01 turns the resting target 0 into 1, and the switch-off that follows finishes
        // this move on the spot. That is why 1 is reported as reached though no time has passed.
        smooth.Toggle01();
        smooth.Owner().SetActive(false);
        EXPECT_THAT(reached.values, ElementsAre(2, 0, 1));
    }
}

// A listener that gives a new target while the value jumps or a routine takes its first step
// leaves one routine running, at the configured speed.
TEST_F(StatesTest, ASmoothFloatRunsOneTransitionWhateverItsListenersSetMeanwhile) {
    {
        SCOPED_TRACE("toggled on arrival");
        auto& smooth = LoadOne<SmoothFloat>(R"("SmoothFloat": {"_mode": "Linear", "_speed": 1,
            "ValueTargetReached": [{"call": "Toggle01"}]})");
        Recorder reached(smooth.ValueTargetReached());
        // The jump to 1 is an arrival, which toggles the target to 0. At speed 1 the value is 0.5
        // after half a second, touches 0 after one, toggles again and is back at 0.5 after one and
        // a half. A second routine running beside the first would spoil these positions.
        smooth.SetValueTarget(1);
        Run(0.5f);
        EXPECT_NEAR(smooth.Value(), 0.5f, 0.05f);
        Run(1);
        EXPECT_NEAR(smooth.Value(), 0.5f, 0.05f);
        EXPECT_THAT(reached.values, ElementsAre(1, 0));
    }
    {
        SCOPED_TRACE("redirected at the first step");
        auto& smooth = LoadOne<SmoothFloat>(R"("SmoothFloat": {"_mode": "Linear", "_speed": 1})");
        smooth.SetValueTarget(0);
        // The routine's first step raises this event inside SetValueTarget(1), so the target
        // changes to 2 before that call returns. Half a second later the value must be 0.5; two
        // routines at speed 1 would have brought it to about 1. The target 1 was given up, so it
        // is not reported as reached.
        smooth.ProgressChanged().Add(nullptr, [&] {
            if (smooth.ValueTarget() == 1) {
                smooth.SetValueTarget(2);
            }
        });
        Recorder reached(smooth.ValueTargetReached());
        smooth.SetValueTarget(1);
        Run(0.5f);
        EXPECT_NEAR(smooth.Value(), 0.5f, 0.05f);
        Run(2);
        EXPECT_THAT(reached.values, ElementsAre(2));
    }
    {
        SCOPED_TRACE("redirected while jumping");
        auto& smooth = LoadOne<SmoothFloat>(R"("SmoothFloat": {"_mode": "Linear", "_speed": 1})");
        // The first target is jumped to, so the value is 1 when this listener asks for 3. One
        // second at speed 1 then leads to 2. The stop at 1 isn't reported as an arrival, because
        // the target had moved on before the jump was finished.
        smooth.ValueChanged().Add(nullptr, [&](float value) {
            if (value == 1) {
                smooth.SetValueTarget(3);
            }
        });
        Recorder reached(smooth.ValueTargetReached());
        smooth.SetValueTarget(1);
        Run(1);
        EXPECT_NEAR(smooth.Value(), 2, 0.05f);
        EXPECT_THAT(reached.values, IsEmpty()) << "nothing has arrived yet";
    }
}

// An instant move that answers an arrival is told of in the next frame, and the value stands on a
// target at every frame's end. Under an inactive parent nothing is told later, so the value rests.
TEST_F(StatesTest, AnInstantPingPongSwingsOnceAFrameOnlyWhileActive) {
    const std::string toggled = R"("ValueTargetReached": [{"call": "Toggle01"}])";
    // The second and third scenes make a move instant in two ways: a curve without keys, and one
    // whose two keys both lie at time 0. In the first scene it is the inactive parent that rules
    // out a gradual move.
    const struct {
        std::string scene;
        int swingsPerFrame;
    } cases[] = {
        {R"([{"name": "Parent", "active": false, "children": [{"name": "It", "components": {
              "SmoothFloat": {)" +
             toggled + "}}}]}]",
         0},
        {R"([{"name": "It", "components": {"SmoothFloat": {"_mode": "TimedCurve", "_curve": [],
              )" +
             toggled + "}}}]",
         1},
        {R"([{"name": "It", "components": {"SmoothFloat": {"_mode": "TimedCurve",
              "_curve": [[0, 0], [0, 1]], )" +
             toggled + "}}}]",
         1},
    };
    for (const auto& [scene, swingsPerFrame] : cases) {
        SCOPED_TRACE(scene);
        Load(scene);
        // Under the inactive parent the search for components comes back empty, and the object
        // must be named by its full path.
        auto& smooth = platform::FindComponents<SmoothFloat>().empty()
                           ? Get<SmoothFloat>("Parent/It")
                           : Get<SmoothFloat>("It");
        Recorder reached(smooth.ValueTargetReached());
        Recorder changes(smooth.ValueChanged());
        smooth.SetValueTarget(0);
        // SetValueTarget may already have announced up to two arrivals before it returns, so the
        // frames below are counted from here.
        const int before = reached.Count();
        EXPECT_LE(before, 2);
        for (int frame = 1; frame <= 4; ++frame) {
            Step();
            EXPECT_EQ(reached.Count(), before + swingsPerFrame * frame);
            EXPECT_EQ(smooth.Value(), smooth.ValueTarget());
            if (swingsPerFrame > 0) {
                // The last arrival announced is one behind the value: its listener toggled the
                // target and the value jumped there at once, but that second arrival waits for the
                // next frame.
                EXPECT_NE(smooth.Value(), reached.values.back()) << "it has swung on";
            }
        }
        if (swingsPerFrame == 0) {
            // The chain under the inactive parent in full: the jump to 0 toggles to 1, the arrival
            // at 1 toggles to 0, and there it rests without a further announcement.
            EXPECT_THAT(changes.values, ElementsAre(0, 1, 0));
        }
    }
}

TEST_F(StatesTest, ASwitchedOffObjectStaysOffWhateverItsComponentsAskForOnTheWayOut) {
    for (
        const char* components : {
            R"("LifecycleEvent": {"_onDeactivateDelayed": [{"_onEvent": <witness>},
                 {"_delayType": "Seconds", "_fDelaySeconds": 0.1, "_onEvent": <witness>}]})",
            R"("LifecycleEventLite": {"_method": "OnDeactivate", "_invocationType": "DelayByFrames",
                 "_eventInvoked": <witness>})",
            R"("LifecycleEventLite": {"_method": "OnDeactivate", "_invocationType": "DelayBySeconds",
                 "_eventInvoked": <witness>})",
            R"("SmoothFloat": {"_mode": "Linear", "_speed": 1,
                 "ValueTargetReached": [{"call": "Toggle01"}]})"}) {
        SCOPED_TRACE(components);
        std::string wired = components;
        // Replaces the 9 characters of the placeholder until none is left. The inserted text has
        // no placeholder of its own, so the loop ends. Any delayed event that does run switches
        // Witness off, which is how the test notices it.
        for (std::size_t at; (at = wired.find("<witness>")) != std::string::npos;) {
            wired.replace(at, 9, R"([{"to": "Witness", "call": "SetActive", "with": false}])");
        }
        LoadOne<platform::Transform>(wired, R"({"name": "Witness"})");
        platform::SceneObject& object = Find("It");
        // Just the last case has a SmoothFloat. It is given a start and then a target, so that it
        // is caught in mid-move by the switch-off after the next frame.
        if (auto* smooth = object.GetComponent<SmoothFloat>()) {
            smooth->SetValueTarget(0);
            smooth->SetValueTarget(1);
        }
        Step();
        object.SetActive(false);
        EXPECT_FALSE(object.Active());
        Run(0.5f);
        EXPECT_FALSE(object.Active());
        if (auto* smooth = object.GetComponent<SmoothFloat>()) {
            EXPECT_EQ(smooth->Value(), smooth->ValueTarget());
        } else {
            EXPECT_TRUE(Find("Witness").Active()) << "nothing delayed has run";
        }
    }
    // Of the delays, only the one that goes through the routine helper says that it can't start.
    EXPECT_EQ(log.Count("[RoutineHelper.StartRoutine] Can't start"), 1);
}

// A switch-off completes the move, and the target that its arrival's listener gives is jumped to
// but not announced later: neither the value nor the object's state swings after that.
TEST_F(StatesTest, ASmoothFloatSwitchedOffMidMoveFallsSilentAfterTheJumpItsArrivalAsksFor) {
    // The second field is appended to the listeners of the arrival, after the toggle, and the
    // third to the object's components. They give the arrival more to do in the middle of the
    // switch-off: a delayed invocation in one case, a slide change of a playing show in the other.
    const struct {
        const char* name;
        const char* reached;
        const char* others;
    } cases[] = {
        {"ping-pong alone", "", ""},
        {"with a frame delay", R"(, {"to": ":LifecycleEventLite", "call": "Invoke"})",
         R"(, "LifecycleEventLite": {"_method": "None", "_invocationType": "DelayByFrames"})"},
        {"with a playing show", R"(, {"to": ":SlideshowControl", "call": "ChangeSlideIndexRelative",
              "with": 1})",
         R"(, "Slideshow": {"_slides": [{"_fDuration": 5}, {"_fDuration": 5}]},
              "SlideshowControl": {"_slideshow": "."},
              "LifecycleEvent": {"_onFirstUpdate": [{"to": ":SlideshowControl", "call": "Play"}]})"},
    };
    for (const auto& [name, reached, others] : cases) {
        SCOPED_TRACE(name);
        auto& smooth = LoadOne<SmoothFloat>(fmt::format(
            R"("SmoothFloat": {{"_mode": "Linear", "_speed": 1,
                "ValueTargetReached": [{{"call": "Toggle01"}}{}]}}{})",
            reached, others));
        smooth.SetValueTarget(0);
        smooth.SetValueTarget(1);
        // One frame brings the move under way and lets the first update start the show. The
        // recorder is added after it, so the 1 and 0 expected below are the completed move and the
        // jump that its listener asks for, without the values from before.
        Step();
        Recorder changes(smooth.ValueChanged());
        smooth.Owner().SetActive(false);
        Step(60);
        EXPECT_FALSE(smooth.Owner().Active());
        EXPECT_THAT(changes.values, ElementsAre(1, 0));
        EXPECT_EQ(smooth.Value(), smooth.ValueTarget());
    }
}

// A delay of no frames needs no routine, so an object that is being switched off still gets it.
TEST_F(StatesTest, ADelayOfNoFramesRunsAtOnceEvenOnTheWayOut) {
    const char* witness = R"([{"to": "Witness:LifecycleEventLite", "call": "Invoke"}])";
    // The number is how often Witness must have been invoked. In the first case the delay of 3
    // frames comes first and can't start, which must not keep the two after it from running; a
    // negative delay such as -2 counts as none, which makes two runs.
    const struct {
        std::string components;
        int runs;
    } cases[] = {
        {fmt::format(R"("LifecycleEvent": {{"_onDeactivateDelayed": [{{"_iDelayFrames": 3}},
             {{"_iDelayFrames": 0, "_onEvent": {0}}}, {{"_iDelayFrames": -2, "_onEvent": {0}}}]}})",
                     witness),
         2},
        {fmt::format(R"("LifecycleEventLite": {{"_method": "OnDeactivate",
             "_invocationType": "DelayByFrames", "_delayFrames": 0, "_eventInvoked": {}}})",
                     witness),
         1},
    };
    for (const auto& [components, runs] : cases) {
        SCOPED_TRACE(components);
        LoadOne<platform::Transform>(
            components,
            R"({"name": "Witness", "components": {"LifecycleEventLite": {"_method": "None"}}})");
        Recorder ran(Get<LifecycleEventLite>("Witness").EventInvoked());
        Step();
        Find("It").SetActive(false);
        EXPECT_EQ(ran.Count(), runs) << "inside the switch-off";
        // Four frames go past the delay of 3, so a routine that had started after all would have
        // had its turn.
        Step(4);
        EXPECT_EQ(ran.Count(), runs);
        EXPECT_FALSE(Find("It").Active());
    }

    // Under an inactive parent a frame delay does nothing, of no frames too, in either component.
    Load(fmt::format(
        R"([{{"name": "Witness", "components": {{"LifecycleEventLite": {{"_method": "None"}}}}}},
        {{"name": "Parent", "active": false, "children": [{{"name": "It", "components": {{
        "LifecycleEventLite": {{"_method": "None", "_invocationType": "DelayByFrames",
                               "_delayFrames": 0, "_eventInvoked": {0}}},
        "LifecycleEvent": {{"_onCustomDelayed": [{{"_iDelayFrames": 0, "_onEvent": {0}}}]}}}}}}]}}])",
        witness));
    Recorder ran(Get<LifecycleEventLite>("Witness").EventInvoked());
    // Both are called directly, since an object under an inactive parent gets no lifecycle moment
    // that would do it.
    Get<LifecycleEventLite>("Parent/It").Invoke();
    Get<LifecycleEvent>("Parent/It").OnCustom();
    Step(2);
    EXPECT_EQ(ran.Count(), 0);
}

// The entries given when the moment came are the ones that run, whatever their listeners write.
TEST_F(StatesTest, ALifecycleEventRunsItsEntriesThoughOneOfThemEmptiesTheList) {
    LoadOne<platform::Transform>(
        R"("LifecycleEvent": {"_onCustomDelayed": [
            {"_iDelayFrames": 0, "_onEvent": [{"call": "_onCustomDelayed", "with": []}]},
            {"_iDelayFrames": 0, "_onEvent": [{"to": "Witness:LifecycleEventLite", "call": "Invoke"}]}]})",
        R"({"name": "Witness", "components": {"LifecycleEventLite": {"_method": "None"}}})");
    Recorder ran(Get<LifecycleEventLite>("Witness").EventInvoked());
    auto& lifecycle = Get<LifecycleEvent>("It");
    // The first entry empties the list and the second still runs, which makes one. The next call
    // finds an empty list and adds nothing.
    lifecycle.OnCustom();
    EXPECT_EQ(ran.Count(), 1);
    lifecycle.OnCustom();
    EXPECT_EQ(ran.Count(), 1) << "the list is empty now";
}

// The lite component's delay is one second here. The first update asks for an invocation due at
// about 1.0; half a second later the other event asks again, which cancels the first and starts
// the second afresh, due at about 1.5. So nothing has been invoked at 1.4, and by 1.6 it has been,
// once.
TEST_F(StatesTest, LifecycleEventsComeAfterTheirDelays) {
    auto& lite = LoadOne<LifecycleEventLite>(R"(
        "LifecycleEventLite": {"_method": "None", "_invocationType": "DelayBySeconds"},
        "LifecycleEvent": {"_onFirstUpdate": [{"call": "Invoke"}], "_onFirstUpdateDelayed": [
            {"_delayType": "Seconds", "_fDelaySeconds": 0.5, "_onEvent": [{"call": "Invoke"}]}]})");
    Trace(lite.EventInvoked(), "invoked");
    Trace(lite.InvokeDelayedCancelled(), "cancelled");
    Run(1.4f);
    EXPECT_THAT(trace, ElementsAre("cancelled"));
    Run(0.2f);
    EXPECT_THAT(trace, ElementsAre("cancelled", "invoked"));

    // Switching the object off ends a pending invocation, and says so.
    lite.Invoke();
    Find("It").SetActive(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("cancelled", "invoked", "cancelled"));
    Find("It").SetActive(true);
    lite.Invoke();
    Run(1.1f);
    EXPECT_THAT(TakeTrace(), ElementsAre("invoked")) << "and it takes invocations again";
}

TEST_F(StatesTest, DelaysAskedForOnTheWayOutKeepNoSceneAlive) {
    for (
        const char* components :
        {R"("LifecycleEvent": {"_onDeactivateDelayed": [{}], "_onRemoveDelayed": [{}]})",
         R"("LifecycleEventLite": {"_method": "OnDeactivate", "_invocationType": "DelayByFrames"})",
         R"("LifecycleEventLite": {"_method": "OnRemove", "_invocationType": "DelayBySeconds"})",
         R"("ToolCamera": {})"}) {
        SCOPED_TRACE(components);
        // The reference tests false once its object is gone, so it can watch the object without
        // being what keeps it. A delay that still held on to the object after the scene was
        // replaced would leave it true at the end.
        const Ref<platform::SceneObject> object = &LoadOne<platform::Transform>(components).Owner();
        Step();
        object->SetActive(false);
        Step(2);
        Load("[]");
        Run(2);
        EXPECT_FALSE(object);
    }
}

TEST_F(StatesTest, AdaptorsPassOnABinaryStateTheViewingAngleAndAnAnimatorsValue) {
    auto& state = LoadOne<BinaryState>(R"(
        "BinaryState": {"_onStateChanged": [{"call": "HandleStateChanged"}, {"call": "HandleBinaryStateChanged"}]},
        "BinaryStateArgumentEventWrapper": {"_onSetInt": [{"to": ":IntState", "call": "Value"}]}, "IntState": {},
        "BinaryStateChangeHandlerSetActiveSceneObject": {"_go": "Lamp", "_binaryStateToSceneObjectSetActiveMappings": [
            {"_key": "NotActive", "_value": "False"}, {"_key": "Active", "_value": "DontSet"}]},
        "Camera": {}, "NullCameraController": {}, "Animator": {},
        "AnimationFloatValuePoll": {"_animator": ".", "_propertyID": "Level", "_valueMultiplier": 100,
                                    "_clamp": true, "_clampRange": {"_key": 0, "_value": 1}})",
                                       R"(
        {"components": {"CameraManagerInterface": {"_cameraControllers": ["It"], "_cameraControllerMain": "It"}}},
        {"name": "Lamp", "rotation": [0, 120, 0], "components": {
            "FloatCalculatorModuleCameraAngle": {"_transform": ".", "_mapping": "linear"}}})");
    Recorder levels(Get<AnimationFloatValuePoll>("It").ValueChanged());
    // The animator's 3 is clamped to the range 0 to 1 first and multiplied by 100 afterwards,
    // which gives 100. In the other order the result would be 1. Three frames of polling an
    // unchanged value announce it once.
    Get<platform::Animator>("It").SetFloat("Level", 3);
    Step(3);
    EXPECT_THAT(levels.values, ElementsAre(100));
    EXPECT_NEAR(Get<FloatCalculatorModule>("Lamp").GetValue(), 0.5f, 1e-4f);

    Recorder numbers(Get<IntState>("It").ValueChanged());
    // Asking with 5 makes the state inactive and asking with 1 makes it active; the wrapper turns
    // these into the ints 0 and 1. Lamp is switched off by the first, and the second maps to
    // DontSet, so it stays off.
    state.SetState0Active(5);
    state.SetState1Active(1);
    EXPECT_THAT(numbers.values, ElementsAre(0, 1));
    EXPECT_FALSE(Find("Lamp").Active());
}

// The clip covers the time from 1 to 2 seconds after the first update starts the timeline. Nothing
// may be written at 0.9. At 2.9 the clip is over and the recorder holds a single 4, so leaving the
// clip does not put an earlier value back.
TEST_F(StatesTest, AnIntTrackSetsItsStateInsideAClipAndLeavesItThere) {
    auto& state = LoadOne<IntState>(R"("IntState": {}, "TimelineUpdateInEditor": {},
        "LifecycleEvent": {"_onFirstUpdate": [{"call": "Play"}]},
        "TimelineDirector": {"Timeline": {"Tracks": [{"type": "IntStateTrack", "Binding": ".", "Clips": [
            {"Start": 1, "Duration": 1, "Asset": {"type": "IntStateAsset", "template": {"_value": 4}}}]}]}})");
    Recorder changes(state.ValueChanged());
    Run(0.9f);
    EXPECT_THAT(changes.values, IsEmpty());
    Run(2);
    EXPECT_THAT(changes.values, ElementsAre(4));
}

// A command starts out unavailable, so attempt 1 does nothing. Availability is the command's own
// flag together with the blocks that numbered owners set, and the command runs when the flag is on
// and no block is left.
TEST_F(StatesTest, ACommandRunsOnlyWhileNoOwnerBlocksIt) {
    IntCommand command;
    std::vector<int> runs;
    command.Method = [&](int value) { runs.push_back(value); };
    const auto attempt = [&](int argument) {
        command.Argument = argument;
        command.Execute();
    };
    attempt(1);
    command.SetAvailable(true);
    // Owner 32 is outside the range that can block, so attempt 2 runs. The number is ignored, not
    // wrapped round to another owner.
    command.SetAvailableShared(32, false);
    attempt(2);
    // Owners 3 and 5 both block and 3 lets go again, so 5 alone still holds attempt 3 back.
    command.SetAvailableShared(3, false);
    command.SetAvailableShared(5, false);
    command.SetAvailableShared(3, true);
    attempt(3);
    // The temporary setting overrides the block for attempt 4. Restoring brings owner 5's block
    // back, which stops attempt 5 until that owner releases it.
    command.SetAvailableTemporarily(true);
    attempt(4);
    command.RestoreAvailable();
    attempt(5);
    command.SetAvailableShared(5, true);
    attempt(6);
    EXPECT_THAT(runs, ElementsAre(2, 4, 6));
}

class SlideshowTest : public FrameworkTest {
protected:
    // Builds a show of two slides with the given durations in seconds; the settings are raw JSON
    // members placed after the slideshow's reference. The trace is hooked before slide 0 is
    // chosen, so it starts with "left -1", the index of a show that has no slide yet. The show is
    // not playing when it is returned.
    SlideshowControl& LoadShow(float first, float second, const char* settings) {
        auto& control = LoadOne<SlideshowControl>(fmt::format(R"(
            "Slideshow": {{"_slides": [{{"_fDuration": {}}}, {{"_fDuration": {}}}]}},
            "SlideshowControl": {{"_slideshow": ".", {}}})",
                                                              first, second, settings));
        Trace(control.OnSlideUnsetInt(), "left");
        Trace(control.OnSlideSetInt(), "shown");
        control.SetSlideIndex(0);
        return control;
    }
};

TEST_F(SlideshowTest, PlaysResumesAndRestsOnTheLastSlide) {
    SlideshowControl& control =
        LoadShow(2, 1, R"("_wrapMode": "Clamp", "_bResetTimeOnPlayResume": false)");
    // The first slide lasts 2 seconds. It plays for 1.5, the 5 seconds of pause don't count, and
    // 0.6 more makes 2.1, so the second slide is shown. That one ends after its own second, and
    // clamping pauses the show there.
    EXPECT_THAT(TakeTrace(), ElementsAre("left -1", "shown 0"));
    control.Play();
    Run(1.5f);
    control.Pause();
    Run(5);
    control.Play();
    Run(0.6f);
    EXPECT_THAT(TakeTrace(), ElementsAre("left 0", "shown 1"));
    Run(1);
    EXPECT_EQ(control.State(), SlideshowControl::ESlideshowControlState::Paused);

    auto& proxy = Add<SlideshowControlProxy>();
    Recorder echoed(proxy.OnSlideSetInt());
    // A relative step is clamped at the last slide, so it changes nothing and echoes nothing. The
    // repeating step wraps whatever the control's own mode is: (1 + 1) mod 2 = 0.
    proxy.ChangeSlideIndexRelative(1);
    proxy.ChangeSlideIndexRelativeWrapRepeat(1);
    EXPECT_THAT(echoed.values, ElementsAre(0));
}

// A slideshow that goes round is content's own cycle, which switching its object off and on must
// not end.
TEST_F(SlideshowTest, APlayingShowGoesOnWhenItsObjectIsSwitchedOnAgain) {
    SlideshowControl& control = LoadShow(1, 1, R"("_wrapMode": "Repeat")");
    control.Play();
    Run(0.5f);
    Find("It").SetActive(false);
    Run(2);
    Find("It").SetActive(true);
    // The time allows for two slide changes whether the timer starts over, at 1 and 2 seconds, or
    // goes on from its 0.5, at 0.5 and 1.5. Time spent switched off must not be made up for, as
    // that would add further changes.
    Run(2.2f);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("left -1", "shown 0", "left 0", "shown 1", "left 1", "shown 0"));
    control.Pause();
    Find("It").SetActive(false);
    Find("It").SetActive(true);
    Run(2);
    EXPECT_THAT(TakeTrace(), IsEmpty()) << "a paused show stays";
}

// Scene data may step by any int, as far as either end of it.
TEST_F(SlideshowTest, AStepByTheLargestIntsLandsWhereItsRemainderLeads) {
    auto& control = LoadOne<SlideshowControl>(R"(
        "Slideshow": {"_slides": [{"_fDuration": 1}, {"_fDuration": 1}, {"_fDuration": 1}]},
        "SlideshowControl": {"_slideshow": ".", "_wrapMode": "Clamp"})");
    // Both sums with the largest step up or down can't be formed in an int: 1 + 2147483647 is one
    // past its end, and signed overflow is undefined. The control has to widen or reduce the step
    // first.
    control.SetSlideIndex(1);
    control.ChangeSlideIndexRelativeWrapRepeat(std::numeric_limits<int>::max());
    EXPECT_EQ(control.SlideIndex(), 2) << "(1 + 2147483647) mod 3";
    control.ChangeSlideIndexRelativeWrapRepeat(std::numeric_limits<int>::min());
    EXPECT_EQ(control.SlideIndex(), 0) << "(2 - 2147483648) mod 3";
    control.SetSlideIndex(2);
    control.ChangeSlideIndexRelative(std::numeric_limits<int>::max());
    EXPECT_EQ(control.SlideIndex(), 2) << "clamped at the last slide";
}

// A duration of zero or less must not let the show run through its slides in an endless loop
// within a frame. Two frames give two changes, and the trace taken just before leaves out what
// loading and starting raised.
TEST_F(SlideshowTest, SlidesWithoutADurationTakeAFrameEach) {
    LoadShow(0, -1, R"("_wrapMode": "Repeat")").Play();
    TakeTrace();
    Step(2);
    EXPECT_THAT(trace, ElementsAre("left 0", "shown 1", "left 1", "shown 0"));
}

// What a listener does during the first step of a slide's timer holds, and the slide it chose
// runs for its own time.
TEST_F(SlideshowTest, AListenerOfTheTimersFirstStepHasTheLastWord) {
    using State = SlideshowControl::ESlideshowControlState;
    // The pairs give how much longer to run and the slide then expected. Slide 1 lasts 3 seconds,
    // so it is still shown at 1.5 and has wrapped to 0 at 3.5; on slide 0's timer of one second it
    // would have been left before the first look.
    const struct {
        const char* name;
        void (*act)(SlideshowControl&);
        std::vector<std::pair<float, int>> indexAfter;
    } cases[] = {
        {"changes the slide",
         [](SlideshowControl& control) { control.SetSlideIndex(1); },
         {{1.5f, 1}, {2, 0}}},
        {"pauses", [](SlideshowControl& control) { control.Pause(); }, {{2.5f, 0}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        SlideshowControl& control = LoadShow(1, 3, R"("_wrapMode": "Repeat")");
        bool acted = false;
        control.OnTimeChanged().Add(nullptr, [&] {
            // The exchange lets the action happen once, at the first time change while playing. It
            // is marked as done before it is carried out, so time changes that the action itself
            // raises don't repeat it.
            if (control.State() == State::Playing && !std::exchange(acted, true)) {
                each.act(control);
            }
        });
        Step();
        control.Play();
        // No frame has passed since Play, so the timer's first step is taken inside that call.
        ASSERT_TRUE(acted);
        for (const auto& [seconds, index] : each.indexAfter) {
            Run(seconds);
            EXPECT_EQ(control.SlideIndex(), index);
        }
    }
}

// A resumed timer first takes its time back to 0. A slide chosen then has its own timer alone, and
// the timer that was replaced takes no further step.
TEST_F(SlideshowTest, ASlideChosenAsTheTimerStartsOverRunsOnItsOwnTime) {
    SlideshowControl& control = LoadShow(1, 3, R"("_wrapMode": "Repeat")");
    control.Play();
    Run(0.5f);
    control.Pause();
    std::vector<float> times;
    control.OnTimeChanged().Add(nullptr, [&](float time) {
        // The time is stored before the size is tested. Choosing the slide raises this event again
        // from within, and by then the size is 2, so the slide is chosen once. The entries are the
        // 0 of the restart and one frame of the new slide's timer; a replaced timer that went on
        // would add a third.
        times.push_back(time);
        if (times.size() == 1) {
            control.SetSlideIndex(1);
        }
    });
    control.Play();
    EXPECT_THAT(times, ElementsAre(0, testing::FloatEq(kFrame)));
    Step();
    EXPECT_THAT(times.back(), testing::FloatEq(2 * kFrame));
    EXPECT_EQ(control.SlideIndex(), 1);
}

TEST_F(SlideshowTest, AStateAdaptorTellsAGivenEventFromAMissingOne) {
    // The table ties the number 7 to a state. If _onInt is given, even as an empty list, a state
    // outside the table is not passed on; if it is left out, the table does not matter. The event
    // for playing switches the object off, which shows whether it was raised.
    const struct {
        const char* wrapper;
        bool playingRaised;
    } cases[] = {
        {R"("_items": [{"_key": 7, "_value": "Paused"}], "_onInt": [])", false},
        {R"("_items": [{"_key": 7, "_value": "Paused"}])", true},
        {R"("_items": [{"_key": 7, "_value": "Playing"}], "_onInt": [])", true},
    };
    for (const auto& [wrapper, playingRaised] : cases) {
        SCOPED_TRACE(wrapper);
        auto& adaptor = LoadOne<ESlideshowControlStateArgumentEventWrapper>(fmt::format(
            R"("ESlideshowControlStateArgumentEventWrapper": {{{},
                "_onStatePlaying": [{{"call": "SetActive", "with": false}}]}})",
            wrapper));
        // A copy holds the same events, given or not.
        auto& copy = *platform::Instantiate(adaptor);
        // The copy was made before either of them handled a state, so it is still active when its
        // turn comes after the original has switched itself off.
        for (auto* each : {&adaptor, &copy}) {
            each->HandleESlideshowControlState(SlideshowControl::ESlideshowControlState::Playing);
            EXPECT_EQ(!each->Owner().Active(), playingRaised);
        }
    }
}

TEST_F(SlideshowTest, AdaptorsTurnItsEventsIntoNumbersAndTextsAndBack) {
    auto& control = LoadOne<SlideshowControl>(
        R"(
        "Slideshow": {"_slides": [{"_sTitle": "Roof"}, {}, {}]},
        "SlideshowControl": {"_onSlideshowChanged": [{"call": "HandleSlideshow"}], "_onSlideSet": [{"call": "HandleSlideshowItem"}],
                             "_onStateChanged": [{"call": "HandleESlideshowControlState"}]},
        "SlideshowArgumentEventWrapper": {"_onSlideCountChanged": [{"to": "Out:IntState", "call": "Value"}]},
        "SlideshowItemArgumentEventWrapper": {"_onTitle": [{"to": "Out:Text", "call": "Content"}]},
        "ESlideshowControlStateArgumentEventWrapper": {"_items": [{"_key": 7, "_value": "Playing"}],
            "_onInt": [{"to": "Out:IntState", "call": "Value"}], "_onState": [{"call": "State"}],
            "_onStatePaused": [{"to": "Out", "call": "SetActive", "with": false}]})",
        R"({"name": "Out", "rect": {}, "components": {"IntState": {}, "Text": {}}})");
    Recorder numbers(Get<IntState>("Out").ValueChanged());
    // Setting the show sends its count of 3 to the number and the first slide's title to the text.
    control.SetSlideshow(&Get<Slideshow>("It"));
    EXPECT_EQ(Get<platform::Text>("Out").Content(), "Roof");

    // The 7 becomes the state Playing by the table, which reaches the control; the control
    // announces its new state, and the wrapper turns that back into the second 7. Paused is not in
    // the table, so it adds no number and the event that would switch Out off stays silent.
    Get<ESlideshowControlStateArgumentEventWrapper>("It").HandleInt(7);
    control.Pause();
    EXPECT_THAT(numbers.values, ElementsAre(3, 7));
    EXPECT_TRUE(Find("Out").Active()) << "a state that the table lacks is not passed on";
}

}
}
