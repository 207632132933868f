/*
 * Queues touch, mouse and key events and then steps the runtime, so a test reads as a series of
 * gestures. Press and Lift are the single steps, Swipe joins them through Slide, and the mouse and
 * key helpers run a few more frames after the release.
 */
#pragma once

#include "input_camera/InputCameraTypes.h"
#include "platform/input/InputQueue.h"
#include "support/RuntimeTest.h"

namespace orvanta {

/// A runtime of 1280 x 720 that is played with fingers, mouse and keys. Each step takes a frame.
class InputTest : public RuntimeTest {
protected:
    using InputQueue = platform::InputQueue;
    using KeyCode = platform::KeyCode;

    InputTest() : RuntimeTest(RegisterInputCameraTypes) {}

    void Press(int finger, Vector2 at) {
        InputQueue::TouchBegin(finger, at);
        Step();
    }

    void Lift(int finger, Vector2 at) {
        InputQueue::TouchEnd(finger, at);
        Step();
    }

    /// Moves fingers 0, 1, ... from the first place of each pair to the second.
    void Slide(const std::vector<std::pair<Vector2, Vector2>>& paths, int frames = 20) {
        // Counting from 1 makes the last mix factor exactly 1: 20 frames give 0.05, 0.1 and so on
        // up to 1. All fingers move before the shared step.
        for (int frame = 1; frame <= frames; ++frame) {
            for (std::size_t finger = 0; finger < paths.size(); ++finger) {
                InputQueue::TouchMove(finger, glm::mix(paths[finger].first, paths[finger].second,
                                                       float(frame) / frames));
            }
            Step();
        }
    }

    void Swipe(Vector2 from, Vector2 to, int frames = 30) {
        // Slide begins no touch and numbers its fingers from 0, so finger 0 has to be down first.
        Press(0, from);
        Slide({{from, to}}, frames);
        Lift(0, to);
    }

    void MouseDrag(int button, Vector2 from, Vector2 to) {
        InputQueue::MouseMove(from);
        InputQueue::MouseButton(button, true);
        InputQueue::MouseMove(to);
        InputQueue::MouseButton(button, false);
        Step(4);
    }

    void Type(KeyCode key, KeyCode modifier = KeyCode::None) {
        // The modifier goes down before the key and comes up after it.
        InputQueue::Key(modifier, true);
        InputQueue::Key(key, true);
        InputQueue::Key(key, false);
        InputQueue::Key(modifier, false);
        Step(3);
    }
};

MATCHER_P2(IsNearVector, expected, tolerance, "") {
    *result_listener << "which is";
    for (int i = 0; i < arg.length(); ++i) {
        *result_listener << " " << arg[i];
    }
    return glm::distance(arg, expected) <= tolerance;
}

}
