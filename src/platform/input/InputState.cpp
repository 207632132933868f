/*
 * Turns queued input changes into one snapshot a frame. TakeSnapshot ages the last snapshot,
 * applies changes from the front of the queue until an Apply overload refuses one, and then ramps
 * the key axes. The refused change and those behind it stay queued, which keeps the order and
 * gives each press, release or landing a frame in which it shows. The snapshot's touches and
 * _fingers are parallel lists and have to grow and shrink together.
 */
#include "platform/input/InputState.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace orvanta::platform {
namespace {

/// Units a second by which a key axis follows its keys.
constexpr float kAxisRampSpeed = 3.0f;

// True once the switch has flipped in this frame; a second flip would overwrite the first.
bool Changed(const InputState::Switch& state) {
    return state.down || state.up;
}

// Only a real transition sets down or up: a press of a switch already held leaves both false.
void Flip(InputState::Switch& state, bool down) {
    state.down = down && !state.held;
    state.up = !down && state.held;
    state.held = down;
}

// Relies on the modifiers standing next to each other in KeyCode.
bool IsModifier(KeyCode key) {
    return key >= KeyCode::LeftShift && key <= KeyCode::RightAlt;
}

}

InputState::InputState() {
    using enum KeyCode;
    _axes = {{kHorizontalAxis, {Left, A}, {Right, D}},
             {kVerticalAxis, {Down, S}, {Up, W}},
             {kHeightAxis, {Q}, {E}}};
}

InputState& InputState::Get() {
    struct Hooked {
        // The first Get registers the snapshot step along with creating the state, so the step is
        // added once per instance.
        Hooked() {
            Runtime::Stage(FrameStage::Input).Add(nullptr, [] {
                Get().TakeSnapshot(Time::UnscaledDelta());
            });
        }
        InputState state;
    };
    return RuntimeLocal<Hooked>().state;
}

void InputState::TakeSnapshot(float deltaTime) {
    // Has to come first: it clears the old down and up flags that make the changes below wait. For
    // a press and release queued together, the press is applied and the release refused; in the
    // next frame the press has aged and the release goes through.
    AgeSnapshot();
    const auto apply = [this](const auto& change) { return Apply(change); };
    while (!_queue.empty() && std::visit(apply, _queue.front())) {
        _queue.pop_front();
    }
    // Done after the queue, so the first touch wins over mouse motion of the same frame.
    if (!_now.touches.empty()) {
        _now.mousePosition = _now.touches.front().position;
    }
    RampAxes(deltaTime);
}

InputState::Switch InputState::Key(KeyCode key) const {
    const auto index = static_cast<std::size_t>(key);
    return index < _now.keys.size() ? _now.keys[index] : Switch();
}

InputState::Switch InputState::Button(int button) const {
    return button >= 0 && button < kMouseButtonCount ? _now.buttons[button] : Switch();
}

const InputState::KeyAxis* InputState::FindAxis(std::string_view name) const {
    const auto found = std::ranges::find(_axes, name, &KeyAxis::name);
    return found == _axes.end() ? nullptr : &*found;
}

InputState::Switch InputState::VirtualButton(std::string_view name) const {
    const KeyAxis* axis = FindAxis(name);
    if (!axis) {
        return {};
    }
    bool held = false;
    bool wasHeld = false;
    for (const auto* keys : {&axis->negative, &axis->positive}) {
        for (KeyCode key : *keys) {
            const Switch state = Key(key);
            held = held || state.held;
            // A key was held before this frame if it went up now, or is held without having just
            // gone down. So pressing Left while A is held gives no second down, and letting go of
            // one of them gives no up.
            wasHeld = wasHeld || state.up || (state.held && !state.down);
        }
    }
    return {held, held && !wasHeld, wasHeld && !held};
}

float InputState::Direction(const KeyAxis& axis) const {
    const auto held = [this](KeyCode key) { return Key(key).held; };
    return static_cast<float>(std::ranges::any_of(axis.positive, held) -
                              std::ranges::any_of(axis.negative, held));
}

void InputState::AgeSnapshot() {
    const auto age = [](Switch& state) { state = {state.held}; };
    std::ranges::for_each(_now.keys, age);
    std::ranges::for_each(_now.buttons, age);
    _now.strokes.clear();
    _now.textBeforeStrokes.clear();
    _now.text.clear();
    _now.mouseDelta = Vector2(0.0f);
    _now.wheel = Vector2(0.0f);
    _now.touchpad = Vector2(0.0f);

    // Runs backwards so that erasing doesn't shift entries still to be visited.
    for (int i = static_cast<int>(_now.touches.size()) - 1; i >= 0; --i) {
        Touch& touch = _now.touches[i];
        if (touch.IsLifted()) {
            _now.touches.erase(_now.touches.begin() + i);
            _fingers.erase(_fingers.begin() + i);
            continue;
        }
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vector2(0.0f);
    }
}

void InputState::RampAxes(float deltaTime) {
    for (KeyAxis& axis : _axes) {
        const float direction = Direction(axis);
        // On a reversal the ramp starts from 0 instead of crossing back: at -0.6 with direction 1
        // and a delta of 0.1 s, the value becomes 0.3. With no key held the product is 0, so 0.6
        // falls to 0.3 in the same time.
        const float start = direction * axis.value < 0.0f ? 0.0f : axis.value;
        axis.value = MoveTowards(start, direction, kAxisRampSpeed * deltaTime);
    }
}

// Takes the lowest free id: with 0 and 2 in use, the new touch gets 1.
void InputState::BeginTouch(long finger, Vector2 position) {
    int id = 0;
    while (std::ranges::count(_now.touches, id, &Touch::fingerId) > 0) {
        ++id;
    }
    _now.touches.push_back({id, TouchPhase::Began, position});
    _fingers.push_back(finger);
}

bool InputState::Apply(const KeyChange& change) {
    const auto index = static_cast<std::size_t>(change.key);
    if (change.key == KeyCode::None || index >= _now.keys.size()) {
        // True drops the change. Refusing it would block the queue for good.
        return true;
    }
    Switch& state = _now.keys[index];
    if (state.held != change.down) {
        // A modifier has to read as held in the frame of the keys that it modified.
        const bool stillNeeded =
            !change.down && IsModifier(change.key) && std::ranges::any_of(_now.keys, Changed);
        // A modifier's release waits for any key's change: with LeftShift held, A going down keeps
        // the release of LeftShift for the next frame.
        if (Changed(state) || stillNeeded) {
            return false;
        }
        Flip(state, change.down);
    }
    // Outside of the check above, so a repeat of a held key adds a stroke without touching its
    // switch.
    if (change.down) {
        _now.strokes.push_back(change.key);
        // Pushed along with the stroke so the indices match; after "ab" was typed, the offset is
        // 2.
        _now.textBeforeStrokes.push_back(_now.text.size());
    }
    return true;
}

bool InputState::Apply(const std::string& text) {
    _now.text += text;
    return true;
}

bool InputState::Apply(const ButtonChange& change) {
    if (change.button < 0 || change.button >= kMouseButtonCount) {
        return true;
    }
    Switch& state = _now.buttons[change.button];
    // The end of a drag has to show while the button is still held, or it would pass for a click.
    if (Changed(state) || (state.held && _now.mouseDelta != Vector2(0.0f))) {
        return false;
    }
    Flip(state, change.down);
    return true;
}

bool InputState::Apply(const MouseMotion& motion) {
    // Keeps the pointer where the button changed for that frame. A motion to the same place hides
    // nothing and may pass.
    if (motion.position != _now.mousePosition && std::ranges::any_of(_now.buttons, Changed)) {
        return false;
    }
    // Several motions in a frame add up: x going from 10 to 14 and then 13 leaves a delta of 3.
    _now.mouseDelta += motion.position - _now.mousePosition;
    _now.mousePosition = motion.position;
    return true;
}

bool InputState::Apply(const Scroll& scroll) {
    (scroll.touchpad ? _now.touchpad : _now.wheel) += scroll.steps;
    return true;
}

bool InputState::Apply(const TouchChange& change) {
    const auto known = std::ranges::find(_fingers, change.finger);
    if (change.phase == TouchPhase::Began) {
        // The device may reuse a lifted finger's number at once. While the old entry is listed,
        // the new landing would be taken for a known finger and dropped.
        if (std::ranges::any_of(_now.touches, &Touch::IsLifted)) {
            return false;
        }
        if (known == _fingers.end()) {
            BeginTouch(change.finger, *change.position);
        }
        return true;
    }
    if (known == _fingers.end()) {
        return true;
    }

    // The index in _fingers is also the index in the touches.
    Touch& touch = _now.touches[known - _fingers.begin()];
    // Began has to show for a frame before a move or a lift replaces it.
    if (touch.phase == TouchPhase::Began) {
        return false;
    }
    // Whatever follows a lift in the same frame is dropped.
    if (!touch.IsLifted()) {
        const Vector2 position = change.position.value_or(touch.position);
        // A move and a lift in one frame end as a lifted touch whose delta covers both.
        touch.delta += position - touch.position;
        touch.position = position;
        touch.phase = change.phase;
    }
    return true;
}

}
