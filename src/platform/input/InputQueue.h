#pragma once

#include "platform/input/Input.h"

namespace orvanta::platform {

/// The way into the next snapshots, for the window system and for scripts alike. Events keep their
/// order, and one that would hide an earlier one of its frame waits for the next frame: a tap
/// queued at once shows as a press and then as a release.
class InputQueue {
public:
    /// A press of a key that is held already is a repeat.
    static void Key(KeyCode key, bool down);
    static void Text(std::string text);

    static void MouseMove(Vector2 position);
    static void MouseButton(int button, bool down);
    static void Wheel(Vector2 steps);
    static void TouchpadScroll(Vector2 steps);

    /// `finger` is any number that tells the fingers on the screen apart.
    static void TouchBegin(long finger, Vector2 position);
    static void TouchMove(long finger, Vector2 position);
    static void TouchEnd(long finger, Vector2 position);
    static void TouchCancel(long finger);

    /// Whether every event has reached a snapshot.
    static bool IsEmpty();
};

}
