/*
 * Polls keys, buttons, axes and pointers from Update and passes what it finds to the callbacks
 * registered for it. Keys and buttons have one binding table per state, axes have a single table,
 * and each kind of pointer event has its own ordered collection; registering also announces the
 * change to listeners. The key, button and axis checks hand their table a test that returns either
 * the event's data or nothing. When such a check has fired, the matching any-input event follows
 * once, and InputIdleTimer uses it to reset its clock.
 */
#include "input_camera/input/InputProcessor.h"

#include "core/lifecycle/ScreenManager.h"
#include "input_camera/input/InputHelper.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/window/Screen.h"

namespace orvanta {
namespace {

using enum InputRegistrationType;
using enum EKeyState;
using platform::Input;
using platform::KeyCode;

// In pixels: the floor under the click thresholds, for when a small fraction or a narrow window
// would leave almost no room for movement.
constexpr float kSmallestClickThreshold = 2.0f;

// Tells the axes that stay active during typing from those that keys may drive.
bool IsMouseAxis(std::string_view name) {
    return name == platform::kMouseXAxis || name == platform::kMouseYAxis ||
           name == platform::kWheelAxis;
}

// Chooses the poll that fits the state, so keys and buttons share one rule; a state other than
// down or held is taken as up.
template <class Code>
bool IsIn(EKeyState state, Code code, bool (*down)(Code), bool (*up)(Code), bool (*held)(Code)) {
    if (state == KeyStatePress) {
        return held(code);
    }
    return state == KeyStateDown ? down(code) : up(code);
}

// Describes a pointer registration for listeners. The argument type selects at compile time which
// callback field is filled and which PointerType goes with it; the other callback fields keep
// their defaults. Hold is the final branch, so a new kind of pointer event needs a branch of its
// own before it.
template <class Args>
PointerRegistration RecordOf(const InputCallback<Args>& callback, InputRegistrationType type,
                             const OptionalText& comment = {}) {
    PointerRegistration record{.RegistrationType = type, .Comment = comment};
    if constexpr (std::is_same_v<Args, PointerDownEventArgs>) {
        record.PointerDownEvent = callback;
        record.PointerType = PointerType::Down;
    } else if constexpr (std::is_same_v<Args, PointerUpEventArgs>) {
        record.PointerUpEvent = callback;
        record.PointerType = PointerType::Up;
    } else if constexpr (std::is_same_v<Args, PointerDragEventArgs>) {
        record.PointerDragEvent = callback;
        record.PointerType = PointerType::Drag;
    } else {
        record.PointerHoldEvent = callback;
        record.PointerType = PointerType::Hold;
    }
    return record;
}

EKeyModifier HeldModifiers() {
    using enum EKeyModifier;
    // The flags combine: Shift and Ctrl held together give 1 | 4 = 5.
    return (Input::ShiftHeld() ? KeyShift : KeyNone) | (Input::AltHeld() ? KeyAlt : KeyNone) |
           (Input::ControlHeld() ? KeyCtrl : KeyNone);
}

}

void InputProcessor::RegisterPointerDown(const PointerDownEvent& callback, int order,
                                         EEventReceive receiveMode, const OptionalText& comment) {
    // The entry goes in before the change is announced, so a listener that looks at the events
    // finds them up to date.
    _onPointerDownEvents.InsertPointerEvent({order, receiveMode, callback});
    _pointerRegistrationChanged.Raise(RecordOf(callback, Registered, comment));
}

// The order has to be passed again, as the removal receives it along with the callback. The
// announcement follows without a check on whether an entry matched, and its record carries no
// comment.
void InputProcessor::UnregisterPointerDown(const PointerDownEvent& callback, int order) {
    _onPointerDownEvents.RemovePointerEvent(callback, order);
    _pointerRegistrationChanged.Raise(RecordOf(callback, Unregistered));
}

void InputProcessor::RegisterPointerUp(const PointerUpEvent& callback, int order,
                                       EEventReceive receiveMode, const OptionalText& comment) {
    _onPointerUpEvents.InsertPointerEvent({order, receiveMode, callback});
    _pointerRegistrationChanged.Raise(RecordOf(callback, Registered, comment));
}

void InputProcessor::UnregisterPointerUp(const PointerUpEvent& callback, int order) {
    _onPointerUpEvents.RemovePointerEvent(callback, order);
    _pointerRegistrationChanged.Raise(RecordOf(callback, Unregistered));
}

void InputProcessor::RegisterPointerDrag(const PointerDragEvent& callback, int order,
                                         EEventReceive receiveMode, const OptionalText& comment) {
    _onPointerDragEvents.InsertPointerEvent({order, receiveMode, callback});
    _pointerRegistrationChanged.Raise(RecordOf(callback, Registered, comment));
}

void InputProcessor::UnregisterPointerDrag(const PointerDragEvent& callback, int order) {
    _onPointerDragEvents.RemovePointerEvent(callback, order);
    _pointerRegistrationChanged.Raise(RecordOf(callback, Unregistered));
}

void InputProcessor::RegisterPointerHold(const PointerHoldEvent& callback, int order,
                                         EEventReceive receiveMode, const OptionalText& comment) {
    _onPointerHoldEvents.InsertPointerEvent({order, receiveMode, callback});
    _pointerRegistrationChanged.Raise(RecordOf(callback, Registered, comment));
}

void InputProcessor::UnregisterPointerHold(const PointerHoldEvent& callback, int order) {
    _onPointerHoldEvents.RemovePointerEvent(callback, order);
    _pointerRegistrationChanged.Raise(RecordOf(callback, Unregistered));
}

// Down, up and held are separate tables, so one callback can be bound to the same key in several
// states, and each binding has to be unregistered with its own state.
void InputProcessor::RegisterKey(EKeyState state, KeyCode keycode, const KeyEvent& callback,
                                 const OptionalText& comment) {
    KeyBindings(state).Add(keycode, callback);
    _keyRegistrationChanged.Raise({state, keycode, callback, Registered, comment});
}

void InputProcessor::UnregisterKey(EKeyState state, KeyCode keycode, const KeyEvent& callback) {
    // Announced only when a binding was really removed; unregistering an unknown callback stays
    // silent.
    if (KeyBindings(state).Remove(keycode, callback)) {
        _keyRegistrationChanged.Raise({state, keycode, callback, Unregistered});
    }
}

void InputProcessor::RegisterButton(EKeyState state, const std::string& buttoncode,
                                    const ButtonEvent& callback, const OptionalText& comment) {
    ButtonBindings(state).Add(buttoncode, callback);
    _buttonRegistrationChanged.Raise({state, buttoncode, callback, Registered, comment});
}

void InputProcessor::UnregisterButton(EKeyState state, const std::string& buttoncode,
                                      const ButtonEvent& callback) {
    // As with keys, a removal that finds nothing is not announced.
    if (ButtonBindings(state).Remove(buttoncode, callback)) {
        _buttonRegistrationChanged.Raise({state, buttoncode, callback, Unregistered});
    }
}

void InputProcessor::RegisterAxis(const std::string& axisName, const AxisEvent& callback,
                                  const OptionalText& comment) {
    // Taking the callback out first keeps a repeated registration from adding a second binding,
    // which would apply the same axis value twice in a frame. The announcement is still raised for
    // the repeat.
    _dicAxisBindings.Remove(axisName, callback);
    _dicAxisBindings.Add(axisName, callback);
    _axisRegistrationChanged.Raise({axisName, callback, Registered, comment});
}

void InputProcessor::UnregisterAxis(const std::string& axisName, const AxisEvent& callback) {
    if (_dicAxisBindings.Remove(axisName, callback)) {
        _axisRegistrationChanged.Raise({axisName, callback, Unregistered});
    }
}

void InputProcessor::RegisterAny(InputType type, const AnyInputEvent& callback,
                                 const OptionalText& comment) {
    AnyInput(type).Add(callback);
    _anyRegistrationChanged.Raise({callback, type, Registered, comment});
}

void InputProcessor::UnregisterAny(InputType type, const AnyInputEvent& callback) {
    AnyInput(type).Remove(callback);
    _anyRegistrationChanged.Raise({callback, type, Unregistered});
}

// Maps an input type to its event, so that registering, unregistering and raising agree on the
// same one.
Event<platform::Object*>& InputProcessor::AnyInput(InputType type) {
    switch (type) {
        case InputType::Key:
            return _onAnyRegisteredKey;
        case InputType::Axis:
            return _onAnyRegisteredAxis;
        case InputType::Button:
            return _onAnyRegisteredButton;
        // Pointer input has no case of its own and arrives here.
        default:
            return _onAnyPointer;
    }
}

// Anything but down and up selects the held table, the same split of states that IsIn makes when
// polling.
BindingTable<KeyCode, KeyEventArgs>& InputProcessor::KeyBindings(EKeyState state) {
    return state == KeyStateDown ? _dicKeyDownBindings
           : state == KeyStateUp ? _dicKeyUpBindings
                                 : _dicKeyBindings;
}

BindingTable<std::string, ButtonEventArgs>& InputProcessor::ButtonBindings(EKeyState state) {
    return state == KeyStateDown ? _dicButtonDownBindings
           : state == KeyStateUp ? _dicButtonUpBindings
                                 : _dicButtonBindings;
}

void InputProcessor::HandleResolutionChanged(platform::Object*,
                                             const ResolutionExtended& resolution) {
    const auto squaredPixels = [&](float fraction) {
        const float pixels = std::max(kSmallestClickThreshold, fraction * resolution.Width());
        return pixels * pixels;
    };
    _fClickMouseThreshholdSqr = squaredPixels(_fClickMouseThreshhold);
    _fClickTouchThreshholdSqr = squaredPixels(_fClickTouchThreshhold);
}

void InputProcessor::DebugPrintPointerDownEvents(const std::string& comment) const {
    Log::Info("{}\n{}", comment, _onPointerDownEvents.ToString());
}

void InputProcessor::DebugPrintPointerUpEvents(const std::string& comment) const {
    Log::Info("{}\n{}", comment, _onPointerUpEvents.ToString());
}

void InputProcessor::Created() {
    // A rejected instance leaves before it subscribes, so it does not react to resolution changes.
    if (!SingletonComponentHelper::IsValidSingleton(Instance(), this)) {
        return;
    }
    if (ScreenManager* screen = ScreenManager::Instance()) {
        screen->ResolutionChanged().Add(this, &InputProcessor::HandleResolutionChanged);
        // Called by hand once, so the thresholds are set from the start and not only after the
        // first change.
        HandleResolutionChanged(screen, screen->GetResolution());
        return;
    }
    using platform::Screen;
    Log::Warning(
        "[InputProcessor] No ScreenManager available. Resolution changes are not handled!");
    // Without a ScreenManager the thresholds come from the present window size and are not updated
    // when it changes.
    HandleResolutionChanged(
        this, ResolutionExtended(Screen::Width(), Screen::Height(), Screen::FullScreen()));
}

void InputProcessor::Update() {
    // Virtual buttons and the named axes other than the mouse's are keys too.
    const bool typing = InputHelper::IsTyping();
    // Keys and buttons are not polled at all during typing, so their callbacks and any-input
    // events stay quiet too.
    if (!typing) {
        CheckKeyInput();
        CheckButtonInput();
    }
    // Has to run before the stored scroll is renewed below, since it delivers the scroll kept from
    // the frame before.
    CheckAxisInput(typing);
    CheckPointerInput();
    // A scroll waits behind the wheel, but not for a listener: it would zoom the next scene.
    if (Input::TouchpadScroll() != 0.0f || Input::Axis(platform::kWheelAxis) == 0.0f) {
        // A scroll of 0.5 stored now is reported in the next frame if the wheel rests. If the
        // wheel turns in that frame, the wheel's value is reported and the 0.5 is kept for later,
        // unless a new scroll replaces it. Once both are at rest, 0 is stored, which drops a
        // scroll that no axis binding took.
        _fTouchpadMouseWheel = Input::TouchpadScroll();
    }
}

void InputProcessor::Removed() {
    SingletonShutdown();
    // The subscription is undone only if there is still a ScreenManager to undo it on.
    if (ScreenManager* screen = ScreenManager::InstanceQuery()) {
        screen->ResolutionChanged().RemoveAll(this);
    }
}

void InputProcessor::CheckKeyInput() {
    // This switch covers keys alone; buttons and axes are still checked.
    if (_disableKeyEvents) {
        return;
    }
    // Read once, so every key event of this pass carries the same modifiers.
    const EKeyModifier modifier = HeldModifiers();
    bool fired = false;
    // Releases come first: when one key goes up and another goes down in the same frame, the up
    // callbacks run before the down callbacks, and a handler can end one action before the next
    // starts.
    for (EKeyState state : {KeyStateUp, KeyStateDown, KeyStatePress}) {
        // The |= matters: a short-circuiting || would skip the dispatch of the later states once
        // one had fired.
        fired |= KeyBindings(state).Dispatch(this, [=](KeyCode key) {
            const bool fires = IsIn(state, key, Input::KeyDown, Input::KeyUp, Input::KeyHeld);
            return fires ? std::optional(KeyEventArgs{key, modifier, state}) : std::nullopt;
        });
    }
    // Raised once per pass, however many keys fired, and after their own callbacks.
    if (fired) {
        AnyInput(InputType::Key).Raise(this);
    }
}

void InputProcessor::CheckButtonInput() {
    bool fired = false;
    for (EKeyState state : {KeyStateUp, KeyStateDown, KeyStatePress}) {
        fired |= ButtonBindings(state).Dispatch(this, [=](const std::string& name) {
            // The type is spelled out because name is a std::string while the polls take a
            // std::string_view, so deduction would find two different types.
            const bool fires = IsIn<std::string_view>(state, name, Input::ButtonDown,
                                                      Input::ButtonUp, Input::ButtonHeld);
            return fires ? std::optional(ButtonEventArgs{name, state}) : std::nullopt;
        });
    }
    if (fired) {
        AnyInput(InputType::Button).Raise(this);
    }
}

void InputProcessor::CheckAxisInput(bool mouseOnly) {
    const bool fired = _dicAxisBindings.Dispatch(this, [=, this](const std::string& name) {
        if (mouseOnly && !IsMouseAxis(name)) {
            // Written as a full optional and not as nullopt, because the returns of this lambda
            // must agree on one type.
            return std::optional<AxisEventArgs>();
        }
        float value = Input::Axis(name);
        // The wheel has priority; the touchpad fills in only while the wheel reads 0. Taking the
        // stored value also clears it, so one scroll is not reported again in the next frame.
        if (value == 0.0f && name == platform::kWheelAxis) {
            value = std::exchange(_fTouchpadMouseWheel, 0.0f);
        }
        // An axis at rest produces no event, so it does not count as input and leaves the idle
        // clock running.
        return value != 0.0f ? std::optional(AxisEventArgs{name, value}) : std::nullopt;
    });
    if (fired) {
        AnyInput(InputType::Axis).Raise(this);
    }
}

void InputProcessor::Describe(platform::TypeBuilder<InputProcessor>& type) {
    // The names are strings that have to match what looks them up, so renaming a member does not
    // by itself call for a new string. The thresholds are exposed as plain fields: a new value
    // reaches the squared pixels when HandleResolutionChanged next runs.
    type.Field("_fClickMouseThreshhold", &InputProcessor::_fClickMouseThreshhold)
        .Field("_fClickTouchThreshhold", &InputProcessor::_fClickTouchThreshhold)
        .Field("_pointerRegistrationChanged", &InputProcessor::_pointerRegistrationChanged)
        .Field("_keyRegistrationChanged", &InputProcessor::_keyRegistrationChanged)
        .Field("_buttonRegistrationChanged", &InputProcessor::_buttonRegistrationChanged)
        .Field("_axisRegistrationChanged", &InputProcessor::_axisRegistrationChanged)
        .Field("_anyRegistrationChanged", &InputProcessor::_anyRegistrationChanged)
        .Property("MouseButtonCount", &InputProcessor::MouseButtonCount,
                  &InputProcessor::SetMouseButtonCount)
        .Range(0, 32)
        .Property("DisableKeyEvents", &InputProcessor::DisableKeyEvents,
                  &InputProcessor::SetDisableKeyEvents)
        .Handler("DebugClearPointerDownEvents", &InputProcessor::DebugClearPointerDownEvents)
        .Handler("DebugPrintPointerDownEvents", &InputProcessor::DebugPrintPointerDownEvents)
        .Handler("DebugPrintPointerUpEvents", &InputProcessor::DebugPrintPointerUpEvents);
}

}
