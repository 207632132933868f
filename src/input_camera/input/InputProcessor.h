#pragma once

#include "core/lifecycle/ResolutionExtended.h"
#include "core/lifecycle/SingletonComponent.h"
#include "input_camera/input/InputCallbackLists.h"
#include "input_camera/input/InputRegistrations.h"

namespace orvanta {

/// The one input hub. Once a frame, before any other component, it turns keys, virtual buttons,
/// axes and pointers into calls of the registered callbacks, in that order. Register a method as
/// `{this, &Class::Method}`; the callback of a destroyed receiver is not called.
class InputProcessor final : public SingletonComponentNonNullablePersistent<InputProcessor> {
public:
    static constexpr int kExecutionOrder = -1000;
    static constexpr int kDefaultOrder = kDefaultPointerOrder;

    /// Lower orders are called first. A drag starts once the pointer has travelled too far for a
    /// click; a hold is reported in every frame until then, while a single pointer is down.
    void RegisterPointerDown(const PointerDownEvent& callback, int order = kDefaultOrder,
                             EEventReceive receiveMode = {}, const OptionalText& comment = {});
    void RegisterPointerUp(const PointerUpEvent& callback, int order = kDefaultOrder,
                           EEventReceive receiveMode = {}, const OptionalText& comment = {});
    void RegisterPointerDrag(const PointerDragEvent& callback, int order = kDefaultOrder,
                             EEventReceive receiveMode = {}, const OptionalText& comment = {});
    void RegisterPointerHold(const PointerHoldEvent& callback, int order = kDefaultOrder,
                             EEventReceive receiveMode = {}, const OptionalText& comment = {});

    /// With the default order, these remove the callback whatever order it has.
    void UnregisterPointerDown(const PointerDownEvent& callback, int order = kDefaultOrder);
    void UnregisterPointerUp(const PointerUpEvent& callback, int order = kDefaultOrder);
    void UnregisterPointerDrag(const PointerDragEvent& callback, int order = kDefaultOrder);
    void UnregisterPointerHold(const PointerHoldEvent& callback, int order = kDefaultOrder);

    /// A callback that is registered twice for a key or button is called twice.
    void RegisterKey(EKeyState state, platform::KeyCode keycode, const KeyEvent& callback,
                     const OptionalText& comment = {});
    void UnregisterKey(EKeyState state, platform::KeyCode keycode, const KeyEvent& callback);
    void RegisterButton(EKeyState state, const std::string& buttoncode, const ButtonEvent& callback,
                        const OptionalText& comment = {});
    void UnregisterButton(EKeyState state, const std::string& buttoncode,
                          const ButtonEvent& callback);
    /// Called in every frame in which the axis is not 0, and once however often it is registered.
    void RegisterAxis(const std::string& axisName, const AxisEvent& callback,
                      const OptionalText& comment = {});
    void UnregisterAxis(const std::string& axisName, const AxisEvent& callback);

    /// Called once in a frame in which a pointer is down, or in which a binding of the kind fired.
    void RegisterAnyPointer(const AnyInputEvent& callback, const OptionalText& comment = {}) {
        RegisterAny(InputType::Pointer, callback, comment);
    }
    void UnregisterAnyPointer(const AnyInputEvent& callback) {
        UnregisterAny(InputType::Pointer, callback);
    }
    void RegisterAnyRegisteredKey(const AnyInputEvent& callback, const OptionalText& comment = {}) {
        RegisterAny(InputType::Key, callback, comment);
    }
    void UnregisterAnyRegisteredKey(const AnyInputEvent& callback) {
        UnregisterAny(InputType::Key, callback);
    }
    void RegisterAnyRegisteredButton(const AnyInputEvent& callback,
                                     const OptionalText& comment = {}) {
        RegisterAny(InputType::Button, callback, comment);
    }
    void UnregisterAnyRegisteredButton(const AnyInputEvent& callback) {
        UnregisterAny(InputType::Button, callback);
    }
    void RegisterAnyRegisteredAxis(const AnyInputEvent& callback,
                                   const OptionalText& comment = {}) {
        RegisterAny(InputType::Axis, callback, comment);
    }
    void UnregisterAnyRegisteredAxis(const AnyInputEvent& callback) {
        UnregisterAny(InputType::Axis, callback);
    }

    PointerRegistrationArgumentEvent& PointerRegistrationChanged() {
        return _pointerRegistrationChanged;
    }
    KeyRegistrationArgumentEvent& KeyRegistrationChanged() { return _keyRegistrationChanged; }
    ButtonRegistrationArgumentEvent& ButtonRegistrationChanged() {
        return _buttonRegistrationChanged;
    }
    AxisRegistrationArgumentEvent& AxisRegistrationChanged() { return _axisRegistrationChanged; }
    AnyInputRegistrationArgumentEvent& AnyRegistrationChanged() { return _anyRegistrationChanged; }

    int MouseButtonCount() const { return _iMouseButtonCount; }
    void SetMouseButtonCount(int count) { _iMouseButtonCount = count; }
    bool DisableKeyEvents() const { return _disableKeyEvents; }
    void SetDisableKeyEvents(bool disable) { _disableKeyEvents = disable; }

    /// Whether the current gesture has travelled little enough to be a click.
    bool IsClick() const;
    /// By how many pixels two fingers have closed since the last frame.
    float GetTouchPinch() const;
    EPointerID GetPointerIDsSinceFirstDown() const { return _pidPointerSinceFirstDown; }
    int GetPointerCountSinceFirstDown() const { return _iPointerSinceFirstDown; }

    void HandleResolutionChanged(platform::Object* sender, const ResolutionExtended& resolution);

    void DebugClearPointerDownEvents() { _onPointerDownEvents.Clear(); }
    void DebugPrintPointerDownEvents(const std::string& comment) const;
    void DebugPrintPointerUpEvents(const std::string& comment) const;

    void Created() override;
    /// A pointer let go while the processor was off has its release told now.
    void Activated() override;
    void Update() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<InputProcessor>& type);

private:
    void RegisterAny(InputType type, const AnyInputEvent& callback, const OptionalText& comment);
    void UnregisterAny(InputType type, const AnyInputEvent& callback);
    Event<platform::Object*>& AnyInput(InputType type);
    /// Any state that is neither down nor up stands for held.
    BindingTable<platform::KeyCode, KeyEventArgs>& KeyBindings(EKeyState state);
    BindingTable<std::string, ButtonEventArgs>& ButtonBindings(EKeyState state);

    void InvokePointerDown(PointerDownEventArgs arg) { _onPointerDownEvents.Invoke(this, arg); }
    void InvokePointerUp(PointerUpEventArgs arg) { _onPointerUpEvents.Invoke(this, arg); }
    void InvokePointerDrag(PointerDragEventArgs arg) { _onPointerDragEvents.Invoke(this, arg); }
    void InvokePointerHold(PointerHoldEventArgs arg) { _onPointerHoldEvents.Invoke(this, arg); }

    void CheckKeyInput();
    void CheckButtonInput();
    /// With mouseOnly, the key axes are left out.
    void CheckAxisInput(bool mouseOnly);

    void CheckPointerInput();
    void TrackExclusivePointer();
    void TrackTouches();
    void DispatchPresses();
    void StartGesture();
    void DispatchDrag();
    Vector2 TravelTo(Vector2 position);
    void ResetTravel();
    bool IsWithinClick(Vector2 travel) const;
    void DispatchHold();
    void DispatchReleases();

    PointerEventList<PointerDownEventArgs> _onPointerDownEvents;
    PointerEventList<PointerUpEventArgs> _onPointerUpEvents;
    PointerEventList<PointerDragEventArgs> _onPointerDragEvents;
    PointerEventList<PointerHoldEventArgs> _onPointerHoldEvents;
    BindingTable<platform::KeyCode, KeyEventArgs> _dicKeyUpBindings;
    BindingTable<platform::KeyCode, KeyEventArgs> _dicKeyDownBindings;
    BindingTable<platform::KeyCode, KeyEventArgs> _dicKeyBindings;
    BindingTable<std::string, AxisEventArgs> _dicAxisBindings;
    BindingTable<std::string, ButtonEventArgs> _dicButtonUpBindings;
    BindingTable<std::string, ButtonEventArgs> _dicButtonDownBindings;
    BindingTable<std::string, ButtonEventArgs> _dicButtonBindings;
    Event<platform::Object*> _onAnyPointer;
    Event<platform::Object*> _onAnyRegisteredKey;
    Event<platform::Object*> _onAnyRegisteredAxis;
    Event<platform::Object*> _onAnyRegisteredButton;

    /// The length of the gesture's path along each axis, of the pointer that it follows.
    Vector2 _v2InputTravel;
    /// The same of the other fingers: it counts for a drag, but a hold is the followed pointer's.
    Vector2 _v2InputTravelOthers;
    Vector2 _v2InputPositionLast;
    Vector2 _v2InputStartPosition;
    /// Fractions of the screen's width.
    float _fClickMouseThreshhold = 0.002f;
    float _fClickTouchThreshhold = 0.006f;
    float _fClickMouseThreshholdSqr = 0.0f;
    float _fClickTouchThreshholdSqr = 0.0f;
    bool _bInputTravelReset = false;
    int _iTouchFingerIDFirstDown = -1;
    /// The touch gesture has had a single finger throughout.
    bool _bClickPointerOnly = false;
    float _fTouch0To1Magnitude = 0.0f;
    int _iPointerSinceFirstDown = 0;
    EPointerID _pidPointerSinceFirstDown{};
    int _iMouseButtonCount = 3;
    EPointerID _pidPointerDownExclusive{};
    /// The pointers held after the last frame, whose presses were told and releases were not.
    EPointerID _pidPressed{};
    EPointerSource _sourcePressed = EPointerSource::PointerSourceMouse;
    bool _bUseTimerHold = false;
    float _fTimerHold = 0.0f;
    /// Waits for a frame in which the wheel axis has nothing to say.
    float _fTouchpadMouseWheel = 0.0f;
    bool _disableKeyEvents = false;

    PointerRegistrationArgumentEvent _pointerRegistrationChanged;
    KeyRegistrationArgumentEvent _keyRegistrationChanged;
    ButtonRegistrationArgumentEvent _buttonRegistrationChanged;
    AxisRegistrationArgumentEvent _axisRegistrationChanged;
    AnyInputRegistrationArgumentEvent _anyRegistrationChanged;
};

}
