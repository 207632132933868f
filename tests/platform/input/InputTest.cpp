/*
 * Queues touches, keys and text as a device would and reads them back through Input, where they
 * show up after a Step.
 */
#include "platform/input/InputQueue.h"
#include "support/RuntimeTest.h"

namespace orvanta::platform {
namespace {

using InputSnapshot = RuntimeTest;

TEST_F(InputSnapshot, ATapWithinOneFrameShowsAsBeganThenEnded) {
    InputQueue::TouchBegin(77, {10, 20});
    InputQueue::TouchEnd(77, {11, 20});
    Step();
    // Both events came before one Step, yet the end waits for the next frame, so code that polls
    // once a frame still sees the tap begin.
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    EXPECT_FALSE(Input::MouseHeld(kPrimaryButton));
    Step();
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputSnapshot, IndicesCloseUpWhileFingerIdsStay) {
    InputQueue::TouchBegin(5, {1, 1});
    InputQueue::TouchBegin(9, {2, 2});
    Step();
    const int second = Input::Touches().at(1).fingerId;
    InputQueue::TouchEnd(5, {1, 1});
    // No touch 404 was begun, so this move must not create one.
    InputQueue::TouchMove(404, {3, 3});
    Step(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, second);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(InputSnapshot, RepeatsAreStrokesButNotPresses) {
    InputQueue::Key(KeyCode::Backspace, true);
    Step();
    // A second press without a release between them is a repeat.
    InputQueue::Key(KeyCode::Backspace, true);
    InputQueue::Text("ä");
    Step();
    EXPECT_FALSE(Input::KeyDown(KeyCode::Backspace));
    EXPECT_THAT(Input::KeyStrokes(), testing::ElementsAre(KeyCode::Backspace));
    EXPECT_EQ(Input::TypedText(), "ä");
}

TEST_F(InputSnapshot, KeyAxesRampAndComeToRest) {
    InputQueue::Key(KeyCode::A, true);
    Step(1, 0.1f);
    // A tenth of a second takes the axis 0.3 of the way to -1, while the raw axis is there at
    // once.
    EXPECT_FLOAT_EQ(Input::Axis(kHorizontalAxis), -0.3f);
    EXPECT_EQ(Input::RawAxis(kHorizontalAxis), -1);
    EXPECT_TRUE(Input::ButtonDown(kHorizontalAxis));
    InputQueue::Key(KeyCode::A, false);
    Run(1);
    EXPECT_EQ(Input::Axis(kHorizontalAxis), 0);
}

}
}
