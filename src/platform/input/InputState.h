#pragma once

#include "platform/input/Input.h"

#include <array>
#include <deque>
#include <optional>
#include <variant>

namespace orvanta::platform {

/// The queued events and the snapshot built from them; reached through Input and InputQueue.
class InputState {
public:
    struct Switch {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    struct KeyAxis {
        std::string_view name;
        std::vector<KeyCode> negative;
        std::vector<KeyCode> positive;
        float value = 0.0f;
    };

    struct Snapshot {
        std::array<Switch, kKeyCodeCount> keys;
        std::array<Switch, kMouseButtonCount> buttons;
        std::vector<KeyCode> strokes;
        /// How much of the text had come before each stroke.
        std::vector<std::size_t> textBeforeStrokes;
        std::string text;
        Vector2 mousePosition{0.0f};
        Vector2 mouseDelta{0.0f};
        Vector2 wheel{0.0f};
        Vector2 touchpad{0.0f};
        std::vector<Touch> touches;
    };

    struct KeyChange {
        KeyCode key;
        bool down;
    };
    struct ButtonChange {
        int button;
        bool down;
    };
    struct MouseMotion {
        Vector2 position;
    };
    struct Scroll {
        Vector2 steps;
        bool touchpad;
    };
    struct TouchChange {
        long finger;
        TouchPhase phase;
        std::optional<Vector2> position;
    };
    using Change =
        std::variant<KeyChange, std::string, ButtonChange, MouseMotion, Scroll, TouchChange>;

    InputState();

    /// The state of the running runtime, which takes a snapshot at the start of every frame.
    static InputState& Get();

    void Enqueue(Change change) { _queue.push_back(std::move(change)); }
    bool IsIdle() const { return _queue.empty(); }
    void TakeSnapshot(float deltaTime);

    const Snapshot& Now() const { return _now; }
    Switch Key(KeyCode key) const;
    Switch Button(int button) const;
    const KeyAxis* FindAxis(std::string_view name) const;
    /// The axis's keys taken as one switch.
    Switch VirtualButton(std::string_view name) const;
    float Direction(const KeyAxis& axis) const;

private:
    void AgeSnapshot();
    void RampAxes(float deltaTime);
    void BeginTouch(long finger, Vector2 position);

    // Each answers false when the change has to wait for the next frame.
    bool Apply(const KeyChange& change);
    bool Apply(const std::string& text);
    bool Apply(const ButtonChange& change);
    bool Apply(const MouseMotion& motion);
    bool Apply(const Scroll& scroll);
    bool Apply(const TouchChange& change);

    std::deque<Change> _queue;
    Snapshot _now;
    /// The device's number for each listed touch.
    std::vector<long> _fingers;
    std::vector<KeyAxis> _axes;
};

}
