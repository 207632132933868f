/*
 * Feeds touches, mouse, keys and scrolls into InputQueue and checks which callbacks the input
 * processor and the idle timers call, in what order and with what values. Most tests register
 * callbacks that copy their event arguments into a vector, let frames pass and then compare the
 * contents. Others bind through scene content, where a binding must end together with its
 * component. Registering and leaving in large numbers is measured as well, since both have to grow
 * linearly with the count.
 */
#include "input_camera/input/InputProcessor.h"

#include "InputTest.h"
#include "input_camera/SceneQueries.h"
#include "input_camera/input/InputIdle.h"
#include "input_camera/input/InputProcessorSceneEvents.h"
#include "platform/ui/controls/InputField.h"
#include "support/Scaling.h"

#include <fmt/format.h>

namespace orvanta {
namespace {

using testing::ElementsAre;
using enum EKeyState;

class InputProcessorTest : public InputTest {
protected:
    // The member below is initialised before this body runs, so the processor already exists and
    // gets its first frames here.
    InputProcessorTest() { Step(2); }

    // Makes a callback that appends a copy of its arguments to the given vector. The vector is
    // held by reference, so it must live for as long as events can still arrive.
    template <class Args>
    InputCallback<Args> Into(std::vector<Args>& seen) {
        return {nullptr, [&seen](platform::Object*, Args& e) { seen.push_back(e); }};
    }

    InputProcessor& input = *InputProcessor::Instance();
};

TEST_F(InputProcessorTest, CallsByOrderAndSkipsDefaultCallbacksOnceBlocked) {
    std::string calls;
    const auto add = [&](char name, int order, EEventReceive mode, EEventPasshrough consume) {
        // Every callback consumes the event, but only Block has an effect on those that follow.
        // The calls run a at 5, then b and c at 10 in the order they were registered. After c
        // blocks, d at 20 is still called because of Always, while x is skipped: the default order
        // puts it late although it was registered first.
        input.RegisterPointerDown({nullptr,
                                   [=, &calls](platform::Object*, PointerDownEventArgs& e) {
                                       calls += name;
                                       e.Consume(nullptr, consume);
                                   }},
                                  order, mode);
    };
    using enum EEventReceive;
    using enum EEventPasshrough;
    add('x', InputProcessor::kDefaultOrder, Default, Pass);
    add('b', 10, Default, Pass);
    add('c', 10, Default, Block);
    add('d', 20, Always, Pass);
    add('a', 5, Default, Pass);
    Press(0, {10, 10});
    EXPECT_EQ(calls, "abcd");
}

TEST_F(InputProcessorTest, TellsClicksFromDragsByThePathTravelled) {
    std::vector<PointerUpEventArgs> ups;
    std::vector<PointerDragEventArgs> drags;
    input.RegisterPointerUp(Into(ups));
    input.RegisterPointerDrag(Into(drags));

    Swipe({100, 100}, {105, 100});
    EXPECT_TRUE(ups.back().IsClick);
    EXPECT_TRUE(drags.empty());

    // The 5 pixels that still make a click for a finger make a drag for this mouse button. Delta
    // is the old position less the new one, so going from 100 to 105 gives -5.
    MouseDrag(1, {100, 100}, {105, 100});
    EXPECT_FALSE(ups.back().IsClick);
    EXPECT_EQ(drags.back().Delta, Vector2(-5, 0));
    EXPECT_EQ(drags.back().IDs, EPointerID::PointerID1);

    Press(0, {100, 100});
    Slide({{{100, 100}, {105, 100}}});
    Slide({{{105, 100}, {100, 100}}});
    Lift(0, {100, 100});
    EXPECT_FALSE(ups.back().IsClick) << "there and back is a path of 10 pixels";

    ups.clear();
    // Neither finger moves, yet neither release is a click, because two pointers were down
    // together.
    Press(0, {100, 100});
    Press(1, {200, 100});
    Lift(1, {200, 100});
    Lift(0, {100, 100});
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_FALSE(ups[0].IsClick || ups[1].IsClick);
}

TEST_F(InputProcessorTest, APointerLetGoWhileTheProcessorWasOffIsReleasedWhenItIsBack) {
    std::vector<PointerDownEventArgs> downs;
    std::vector<PointerUpEventArgs> ups;
    input.RegisterPointerDown(Into(downs));
    input.RegisterPointerUp(Into(ups));
    Press(0, {100, 100});
    Press(1, {200, 100});
    input.Owner().SetActive(false);
    Lift(0, {100, 100});
    // The missed release is delivered by the activation itself, before any further frame, and
    // isn't a click.
    input.Owner().SetActive(true);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_FALSE(ups[0].IsClick);
    EXPECT_NE(ups[0].IDs, EPointerID::PointerIDNone) << "the other finger is still down";
    Lift(1, {200, 100});
    Step();
    EXPECT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups.back().IDs, EPointerID::PointerIDNone);
    // The finger that stayed down all along must not be reported as pressed a second time.
    EXPECT_EQ(downs.size(), 2u);

    // However many fingers are down.
    for (int finger = 0; finger < 7; ++finger) {
        Press(finger, {100.0f + 50.0f * finger, 300});
    }
    input.Owner().SetActive(false);
    // Finger 6 was put down at x = 100 + 50 * 6 = 400. Its identifier is a single bit, 1 << 6.
    Lift(6, {400, 300});
    input.Owner().SetActive(true);
    ASSERT_EQ(ups.size(), 3u);
    EXPECT_EQ(ups.back().IDActive, static_cast<EPointerID>(1 << 6));
}

TEST_F(InputProcessorTest, FingersThatLandTogetherStartWithoutAJump) {
    // This first round leaves the second finger with a last known place of (200, 100), from which
    // a jump could be measured later.
    Press(0, {100, 100});
    Press(1, {200, 100});
    Lift(0, {100, 100});
    Step();
    Lift(1, {200, 100});
    Step();

    std::vector<PointerDragEventArgs> drags;
    input.RegisterPointerDrag(Into(drags));
    // Only queued, with no frame of its own, so that both fingers land together. The second one
    // lands far from where it was last seen, and a drag would show that its old place had been
    // used.
    InputQueue::TouchBegin(0, {100, 100});
    Press(1, {600, 400});
    Step();
    EXPECT_TRUE(drags.empty());
}

TEST_F(InputProcessorTest, ReportsAHoldOnlyForASingleRestingPointer) {
    std::vector<PointerHoldEventArgs> holds;
    input.RegisterPointerHold(Into(holds));
    Press(0, {100, 100});
    Step(2);
    // The press takes a frame of its own, so with the two steps the hold has lasted three frames.
    EXPECT_FLOAT_EQ(holds.back().TimeHold, 3 * kFrame);
    Press(1, {300, 100});
    Step(5);
    // The three reports from before are still all there are: with a second finger down none are
    // added. Once it lifts, the time starts again at one frame.
    EXPECT_EQ(holds.size(), 3u);
    Lift(1, {300, 100});
    EXPECT_FLOAT_EQ(holds.back().TimeHold, kFrame);

    // A second finger that moves, as in a pinch, does not use up the resting one's hold.
    Press(1, {300, 100});
    // The first finger stays where it is while the second travels 100 pixels.
    Slide({{{100, 100}, {100, 100}}, {{300, 100}, {400, 100}}}, 10);
    holds.clear();
    Lift(1, {400, 100});
    Step(2);
    ASSERT_EQ(holds.size(), 3u);
    EXPECT_FLOAT_EQ(holds.back().TimeHold, 3 * kFrame);
    // Now the remaining finger itself moves by 40 pixels. The reports are cleared after the slide,
    // so only what a resting frame adds would count.
    Slide({{{100, 100}, {140, 100}}}, 4);
    holds.clear();
    Step();
    EXPECT_TRUE(holds.empty()) << "its own travel still ends the hold";
}

TEST_F(InputProcessorTest, KeysCountEachRegistrationAndAxesOnlyOne) {
    std::vector<KeyEventArgs> keys;
    std::vector<AxisEventArgs> steps;
    std::vector<ButtonEventArgs> buttons;
    const KeyEvent onKey = Into(keys);
    const AxisEvent onWheel = Into(steps);
    // The same callback is registered twice for a key and twice for an axis. The key calls it once
    // for each registration, the axis only once in all.
    for (int i = 0; i < 2; ++i) {
        input.RegisterKey(KeyStateUp, KeyCode::W, onKey);
        input.RegisterAxis(platform::kWheelAxis, onWheel);
    }
    input.RegisterButton(KeyStateDown, platform::kVerticalAxis, Into(buttons));

    Type(KeyCode::W, KeyCode::RightShift);
    ASSERT_EQ(keys.size(), 2u);
    // The binding names no modifier and is called all the same. The right shift key is reported as
    // the general KeyShift.
    EXPECT_EQ(keys[0].KeyModifier, EKeyModifier::KeyShift);
    input.SetDisableKeyEvents(true);
    Type(KeyCode::W);
    EXPECT_EQ(keys.size(), 2u);
    // Disabling the key events silences the key callbacks but not the button bound to the vertical
    // axis, which W pushes. It counts one press for each of the two times W is typed.
    EXPECT_EQ(buttons.size(), 2u);

    InputQueue::Wheel({0, 1});
    InputQueue::TouchpadScroll({0, -2});
    Step(3);
    ASSERT_EQ(steps.size(), 2u) << "each scroll arrives once, by its own route";
    EXPECT_EQ(steps[1].FValue, -2);
}

TEST_F(InputProcessorTest, KeysTypedIntoAFieldReachNoBindingWhileTheMouseStillDoes) {
    Load(R"([{"name": "Ui", "rect": {}, "components": {"Canvas": {}}, "children": [
        {"name": "Field", "rect": {"Size": [1280, 720]}, "components": {"Image": {}, "InputField": {}}}]}])");
    std::vector<KeyEventArgs> keys;
    std::vector<ButtonEventArgs> buttons;
    std::vector<AxisEventArgs> axes;
    input.RegisterKey(KeyStateDown, KeyCode::D, Into(keys));
    // The release of the key that ends the editing is typed too.
    input.RegisterKey(KeyStateUp, KeyCode::Escape, Into(keys));
    // D also pushes the horizontal axis, so a typed letter could leak out by three routes: as a
    // key, as a button and as an axis.
    input.RegisterButton(KeyStatePress, platform::kHorizontalAxis, Into(buttons));
    for (const char* axis : {platform::kHorizontalAxis, platform::kMouseXAxis}) {
        input.RegisterAxis(axis, Into(axes));
    }
    Press(0, {640, 360});
    Lift(0, {640, 360});
    ASSERT_TRUE(platform::InputField::IsAnyEditing());

    InputQueue::Key(KeyCode::D, true);
    Step(5);
    InputQueue::Key(KeyCode::D, false);
    // Only the mouse axis may report while the field is being edited. This move makes sure that it
    // has something to report.
    InputQueue::MouseMove({700, 360});
    Step(20);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(buttons.empty());
    // Needed because a check of all elements also passes for an empty list.
    ASSERT_FALSE(axes.empty());
    EXPECT_TRUE(std::ranges::all_of(
        axes, [](const AxisEventArgs& e) { return e.SAxisName == platform::kMouseXAxis; }));

    // Ends the editing. The release of Escape has a callback too, and it must not be called: the
    // single key counted below is the D typed afterwards.
    Type(KeyCode::Escape);
    axes.clear();
    Type(KeyCode::D);
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_FALSE(buttons.empty());
    EXPECT_FALSE(axes.empty());
}

TEST_F(InputProcessorTest, SceneBindingsRunTheirWiringAndEndWithTheirComponent) {
    Load(R"([{"name": "Lamp", "active": false}, {"name": "Touched", "active": false},
             {"name": "Bindings", "components": {
        "InputProcessorKeySceneEvents": {"_items": [
            {"_keyCode": "F5", "_keyEvent": [{"to": "Lamp", "call": "SetActive", "with": true}]}]},
        "InputProcessorPointerSceneEvents": {"_items": [
            {"_pointerUpEvent": [{"to": "Lamp", "call": "SetActive", "with": false}]}]},
        "InputSourceListener": {"_onPointerTouch": [{"to": "Touched", "call": "SetActive", "with": true}]}}}])");
    Step();
    Type(KeyCode::F5);
    EXPECT_TRUE(Find("Lamp").Active());
    // Touches and lifts in one place. The release runs the pointer binding, which puts the lamp
    // out again, and the touch runs the listener's wiring.
    Swipe({1, 1}, {1, 1}, 1);
    EXPECT_FALSE(Find("Lamp").Active());
    EXPECT_TRUE(Find("Touched").Active());

    // Attached only now, so the registration made while loading isn't recorded and the one change
    // seen is the removal of the single key binding.
    Recorder keys(input.KeyRegistrationChanged());
    platform::DestroyNow(&Find("Bindings"));
    ASSERT_EQ(keys.Count(), 1);
    EXPECT_EQ(keys.values[0].RegistrationType, InputRegistrationType::Unregistered);
}

// Registering again unregisters every item, and each item once more, before it registers.
TEST_F(InputProcessorTest, RegisteringSceneBindingsAgainGrowsLinearlyWithTheirCount) {
    constexpr std::string_view kWired = R"([{"to": "Lamp", "call": "SetActive", "with": true}])";
    for (const bool pointers : {true, false}) {
        SCOPED_TRACE(pointers ? "pointer bindings" : "key bindings");
        // Builds a scene with the given number of bindings and returns the double registration as
        // the work to measure. Loading the scene is left out of it.
        const double growth = GrowthOverFourfold(1000, [&](int count) {
            std::string items;
            for (int index = 0; index < count; ++index) {
                // The orders run through 0 to 6 again and again, so bindings of equal order are
                // spread over the whole list and not next to each other.
                items += pointers ? fmt::format(R"({{"_iOrder": {}, "_pointerDownEvent": {}, )"
                                                R"("_pointerUpEvent": {}}},)",
                                                index % 7, kWired, kWired)
                                  : fmt::format(R"({{"_keyCode": "{}", "_keyEvent": {}}},)",
                                                index % 2 == 0 ? "F5" : "F6", kWired);
            }
            // Drops the last comma, which the JSON array can't have. The count must be at least 1
            // for this.
            items.pop_back();
            // Registration on start is switched off, so the two calls in the measured work are the
            // only ones.
            Load(fmt::format(
                R"([{{"name": "Lamp"}}, {{"name": "Bindings", "components": )"
                R"({{"{}": {{"_bRegisterOnStart": false, "_items": [{}]}}}}}}])",
                pointers ? "InputProcessorPointerSceneEvents" : "InputProcessorKeySceneEvents",
                items));
            const auto twice = [](auto& bindings) {
                // The explicit std::function gives both kinds of bindings the same type, which the
                // conditional expression below needs. The component is captured by reference and
                // must outlive the work, as it does while its scene is loaded.
                return std::function<void()>([&bindings] {
                    bindings.Register();
                    bindings.Register();
                });
            };
            return pointers ? twice(Get<InputProcessorPointerSceneEvents>("Bindings"))
                            : twice(Get<InputProcessorKeySceneEvents>("Bindings"));
        });
        EXPECT_LT(growth, kMostLinearGrowth);
    }
    // The key bindings of the last round are each registered once.
    Recorder<KeyRegistration> keys(input.KeyRegistrationChanged());
    Find("Lamp").SetActive(false);
    Type(KeyCode::F6);
    EXPECT_TRUE(Find("Lamp").Active());
    platform::DestroyNow(&Find("Bindings"));
    // The largest scene has four times 1000 bindings, each unregistered once when its component
    // goes. Had the repeated registration left duplicates, the count would be higher.
    EXPECT_EQ(keys.Count(), 4000);
}

TEST_F(InputProcessorTest, IdleThresholdsFireOncePerIdlePeriod) {
    std::vector<int> fired;
    InputIdle& idle = *InputIdle::Instance();
    const AnyInputEvent early(nullptr, [&] { fired.push_back(1); });
    // Registered twice for the same threshold, but it fires once, as the list of calls shows.
    idle.RegisterCallback(1, early, false);
    idle.RegisterCallback(1, early, false);
    Run(3);
    // By now the idle time is past 2 already. With true as the last argument the callback still
    // fires in the current period, without waiting for a new one.
    idle.RegisterCallback(2, {nullptr, [&] { fired.push_back(2); }}, true);
    Run(1);
    EXPECT_THAT(fired, ElementsAre(1, 2));

    // Any touch starts a new idle period. The early callback has left by the time its threshold of
    // 1 comes round again, so only the 2 is added.
    Swipe({1, 1}, {1, 1}, 1);
    idle.UnregisterCallbackDelayed(1, early);
    Run(3);
    EXPECT_THAT(fired, ElementsAre(1, 2, 2));
}

// Each controller of many in a scene registers a threshold, and leaves at once or after it fired.
TEST_F(InputProcessorTest, ManyIdleThresholdsJoinAndLeaveLinearly) {
    InputIdle& idle = *InputIdle::Instance();
    int fired = 0;
    const double growth = GrowthOverFourfold(2000, [&](int count) {
        std::vector<AnyInputEvent> callbacks;
        for (int index = 0; index < count; ++index) {
            callbacks.emplace_back(nullptr, [&fired] { ++fired; });
        }
        return [&idle, callbacks = std::move(callbacks), this] {
            // A threshold of 0 is already passed at this moment, and false as the last argument
            // keeps the callbacks from firing for it. They can thus stay registered through whole
            // frames while the count of calls remains 0.
            for (const AnyInputEvent& callback : callbacks) {
                idle.RegisterCallback(0, callback, false);
                idle.RegisterCallback(0, callback, false);
            }
            Step();
            // The delayed removal is followed at once by a new registration and another removal,
            // so joining again while a removal is pending is covered too.
            for (const AnyInputEvent& callback : callbacks) {
                idle.UnregisterCallbackDelayed(0, callback);
                idle.RegisterCallback(0, callback, false);
                idle.UnregisterCallbackDelayed(0, callback);
            }
            Step();
            // The same pattern with the immediate removal. The second registration stays until the
            // loop below, which takes the callbacks out in the order they joined.
            for (const AnyInputEvent& callback : callbacks) {
                idle.RegisterCallback(1, callback, false);
                idle.UnregisterCallback(1, callback);
                idle.RegisterCallback(1, callback, false);
            }
            for (const AnyInputEvent& callback : callbacks) {
                idle.UnregisterCallback(1, callback);
            }
            Step();
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    // All have left: a reset, which a threshold of 0 would see, calls none.
    Run(1);
    Swipe({1, 1}, {1, 1}, 1);
    EXPECT_EQ(fired, 0);
}

TEST_F(InputProcessorTest, TheCheckingIdleTimerIgnoresTouchesOnBlockingUi) {
    // Treats the strip left of x = 100 as covered by blocking interface. The touch at 50 must
    // therefore leave the idle time running, while the one at 500 resets it.
    SceneQueries::BindPointerOverBlockable([](Vector2 at) { return at.x < 100; });
    InputIdleUICheck& idle = *InputIdleUICheck::Instance();
    Run(2);
    Swipe({50, 50}, {50, 50}, 1);
    EXPECT_GT(idle.TimeIdle(), 1.9f);
    Swipe({500, 50}, {500, 50}, 1);
    EXPECT_LT(idle.TimeIdle(), 0.1f);
}

TEST_F(InputProcessorTest, AScrollThatNobodyListenedToIsNotDeliveredLater) {
    InputQueue::TouchpadScroll({0, 1});
    // The frames pass with no callback on the wheel axis, so the scroll has to be dropped here.
    // Kept back, it would reach the callback registered next.
    Step(3);
    std::vector<AxisEventArgs> steps;
    input.RegisterAxis(platform::kWheelAxis, Into(steps));
    Step();
    EXPECT_TRUE(steps.empty());
}

TEST_F(InputProcessorTest, RegistrationsAreRelayedToWiringUntilTheRelayGoes) {
    Load(
        R"([{"name": "Lamp", "active": false}, {"name": "Relay", "components": {"InputProcessorInterface": {
        "_axisRegistrationChanged": [{"to": "Lamp", "call": "SetActive", "with": true}]}}}])");
    Step();
    // The callback itself does nothing. The act of registering it is what runs the relay's wiring
    // and lights the lamp.
    input.RegisterAxis(platform::kWheelAxis, {nullptr, [] {}});
    EXPECT_TRUE(Find("Lamp").Active());
    platform::DestroyNow(&Find("Relay"));
    // The processor lives on after the relay is destroyed, so the relay has to take its listener
    // out. A listener left behind would be called on an object that is gone.
    EXPECT_TRUE(input.AxisRegistrationChanged().CodeListeners().empty());
}

/// Without the instance that the usual fixture makes, so that the scene's is the one.
using PlacedInputProcessorTest = InputTest;

TEST_F(PlacedInputProcessorTest, AButtonCountFromContentIsClampedToTheButtonsThatCanBeTold) {
    // Each frame goes through every button twice: unbounded, such a count takes a minute a frame.
    Load(
        R"([{"name": "Input", "components": {"InputProcessor": {"MouseButtonCount": 2147483647}}}])");
    // The count is reduced but not silently: one error names the object, the component and the
    // value found. Taking it here also removes it from the log.
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(testing::HasSubstr("Input (InputProcessor): MouseButtonCount is 2147483647")));
    EXPECT_EQ(Get<InputProcessor>("Input").MouseButtonCount(), 32);
    // Nothing is expected of the drag itself. It makes frames run with the reduced count, and they
    // have to finish in reasonable time.
    MouseDrag(1, {100, 100}, {105, 100});
}

}
}
