#pragma once

#include "core/transition/ValueInterpolation.h"
#include "input_camera/controller/CameraInputSensitivity.h"
#include "input_camera/controller/CameraSmoothing.h"
#include "input_camera/controller/CameraState.h"
#include "input_camera/input/InputEventArgs.h"

namespace orvanta {

/// Base of the drivers of the camera on the same object. A controller starts switched off, with its
/// object inactive, until the camera manager makes it the main one. It runs at most one transition
/// for each of its properties. Angles are degrees.
class CameraController : public platform::Component {
public:
    using Transition = std::shared_ptr<ValueInterpolation>;
    using DelegateCameraInputSensitivityArgument = Event<Object*, CameraInputSensitivity*>;
    using CameraControllerBoolArgumentEvent = Event<CameraController*, bool>;
    using CameraControllerValueInterpolationAgrumentEvent =
        Event<CameraController*, ValueInterpolation*>;

    platform::Camera* Camera() const { return _componentCamera; }

    virtual Vector3 Position() const = 0;
    virtual Vector3 Target() const = 0;
    virtual Vector3 Destination() const { return Target(); }
    virtual Vector3 LookAt() const { return Target(); }
    /// Elevation and azimut.
    Vector2 ViewAngles() const { return {Elevation(), Azimut()}; }
    virtual float Elevation() const = 0;
    virtual float Azimut() const = 0;
    virtual float Distance() const = 0;

    /// These write at once. The distance has no such setter of its own, as its operation keeps to
    /// the limits: the property "Distance" of scene files and transitions writes it unlimited.
    void SetPosition(Vector3 value) { WritePosition(value); }
    void SetTarget(Vector3 value) { WriteTarget(value); }
    void SetDestination(Vector3 value) { WriteDestination(value); }
    void SetLookAt(Vector3 value) { WriteLookAt(value); }
    void SetViewAngles(Vector2 value);
    void SetElevation(float value) { WriteElevation(value); }
    void SetAzimut(float value) { WriteAzimut(value); }

    /// These keep to the driver's limits, and run a transition of the same property to the value.
    /// Without a usable transition they write at once.
    void SetPosition(Vector3 value, const Transition& interpolation);
    void SetTarget(Vector3 value, const Transition& interpolation);
    void SetDestination(Vector3 value, const Transition& interpolation);
    void SetLookAt(Vector3 value, const Transition& interpolation);
    void SetViewAngles(Vector2 value, const Transition& interpolation);
    void SetElevation(float value, const Transition& interpolation);
    void SetAzimut(float value, const Transition& interpolation);
    void SetDistance(float value, const Transition& interpolation = nullptr);

    /// For drivers that can turn the view along their way, or tell where a transition is heading.
    /// None does so far: the flags make no difference.
    virtual void SetViewDirectionFollow(bool) {}
    virtual Vector3 GetCameraPosition(bool /*fromTransition*/) const { return Position(); }
    virtual Vector3 GetTargetPosition(bool /*fromTransition*/) const { return Target(); }
    virtual Vector3 GetLookAt(bool /*fromTransition*/) const { return LookAt(); }
    virtual Vector2 GetViewAngles(bool /*fromTransition*/) const { return ViewAngles(); }
    virtual float GetDistance(bool /*fromTransition*/) const { return Distance(); }

    /// Vertical; it lives in the projection matrix, not in the camera's own setting.
    float FieldOfView() const;
    void SetFieldOfView(float degrees);
    float FieldOfViewInit() const;
    bool ResetProjectionMatrixOnFoV() const { return _bResetProjectionMatrixOnFoV; }
    void SetResetProjectionMatrixOnFoV(bool reset) { _bResetProjectionMatrixOnFoV = reset; }
    float NearClipPlane() const;
    void SetNearClipPlane(float distance);
    float FarClipPlane() const;
    void SetFarClipPlane(float distance);

    /// Shifts the picture by shares of its size: the view axis lies at 0.5 minus the offset.
    Vector2 PerspectiveOffset() const { return _v2PerspectiveOffset; }
    void SetPerspectiveOffset(Vector2 offset);
    float PerspectiveOffsetX() const { return _v2PerspectiveOffset.x; }
    void SetPerspectiveOffsetX(float x) { StorePerspectiveOffset({x, _v2PerspectiveOffset.y}); }
    float PerspectiveOffsetY() const { return _v2PerspectiveOffset.y; }
    void SetPerspectiveOffsetY(float y) { StorePerspectiveOffset({_v2PerspectiveOffset.x, y}); }
    /// Builds the projection again, as it has to be for a new aspect ratio.
    void ApplyPerspectiveOffsetValues();

    bool IsInitialized() const { return HasFlag(_state, ComponentState::Initialized); }
    bool IsActive() const { return HasFlag(_state, ComponentState::Active); }
    bool IsDestroyed() const { return HasFlag(_state, ComponentState::Destroyed); }
    void Initialize();
    /// Switches the camera, the component and its object. Sound here has no place in the scene, so
    /// there is no listener to switch with them.
    void SetEnable(bool value, bool changeAudioListener = true);

    virtual std::shared_ptr<CameraState> GetCameraState(bool fromTransition = false) const;
    /// With a template, what can move does so with the template's timing. Null restores nothing.
    virtual void SetCameraState(const CameraState* cs, const NullInterpolation* interpolation);
    void UpdateInitialState() { _cameraStateInit = GetCameraState(); }
    virtual void ResetCamera();

    /// Starts taking user input; a repeated call is harmless.
    void RegisterInput();
    void UnregisterInput();
    /// Cancels the transitions, if input interrupts them, and tells the listeners.
    virtual void OnUserInput();
    /// Becomes true again when the last transition has run to its end.
    bool InputInterruptsTransition() const { return _bInputInterruptsTransition; }
    void SetInputInterruptsTransition(bool interrupts) { _bInputInterruptsTransition = interrupts; }

    /// The profile of the input that was used last.
    CameraInputSensitivity* InputSensitivityProfile() const {
        return _cameraInputSensitivityProfile;
    }
    void SetInputSensitivityProfile(CameraInputSensitivity* profile);
    CameraInputSensitivity* InputSensitivityProfileMouse() { return &_cameraInputSensitivityMouse; }
    CameraInputSensitivity* InputSensitivityProfileTouch() { return &_cameraInputSensitivityTouch; }
    virtual const CameraSmoothing* GetCameraSmoothing() const = 0;

    int ValueInterpolationCount() const { return static_cast<int>(_valueInterpolations.size()); }
    /// Whether the running transitions are being advanced, and so write what changes now.
    bool IsProcessingValueInterpolations() const { return _bProcessingValueInterpolations; }
    void AddValueInterpolation(const Transition& interpolation, bool replaceExisting);
    /// While the transitions are being advanced, these take effect afterwards.
    void RemoveValueInterpolation(const Transition& interpolation);
    void ClearValueInterpolations();
    /// `id` is the name of one of this controller's properties.
    void RemoveValueInterpolations(std::string_view id);
    Transition GetValueInterpolation(std::string_view id) const;
    std::vector<Transition> GetValueInterpolations(std::string_view id) const;
    virtual void CancelTransition(bool notify);

    void Created() override;
    /// Nothing moves a switched-off camera, so its moves end at once where they were heading.
    void Deactivated() override { FinishTransition(); }
    void Removed() override;

    static void Describe(platform::TypeBuilder<CameraController>& type);

    Event<Object*, Vector3> _onDestinationChanged;
    Event<Object*, Vector3> _onTargetChanged;
    Event<Object*, Vector3> _onPositionChanged;
    Event<Object*, float> _onAzimutChanged;
    Event<Object*, float> _onElevationChanged;
    Event<Object*, float> _onDistanceChanged;
    /// A write through FieldOfView has changed the field of view.
    Event<Object*, float> _onFieldOfViewChanged;
    Event<Vector2> PerspectiveOffsetChanged;
    Event<Object*> _onUserInput;
    /// The last running transition has ended.
    Event<Object*> _onTransitionFinished;
    Event<Object*> _onTransitionCancelled;
    CameraControllerValueInterpolationAgrumentEvent _onInterpolationAdded;
    CameraControllerValueInterpolationAgrumentEvent _onInterpolationRemoved;
    /// Another profile is current, or a modifier of the current one has changed.
    DelegateCameraInputSensitivityArgument _onCameraInputSensitivityChanged;
    Event<Object*> _onCameraControllerDestroyed;
    CameraControllerBoolArgumentEvent _onSetEnable;
    /// Before and after the driver registers (true) or unregisters (false) its input handlers.
    CameraControllerBoolArgumentEvent _onRegisterInput;
    CameraControllerBoolArgumentEvent _onRegisterInputPost;

protected:
    void OnDestinationChanged(Vector3 value) { _onDestinationChanged.Raise(this, value); }
    void OnTargetChanged(Vector3 value) { _onTargetChanged.Raise(this, value); }
    void OnPositionChanged(Vector3 value) { _onPositionChanged.Raise(this, value); }
    void OnAzimutChanged(float value) { _onAzimutChanged.Raise(this, value); }
    void OnElevationChanged(float value) { _onElevationChanged.Raise(this, value); }
    void OnDistanceChanged(float value) { _onDistanceChanged.Raise(this, value); }

    virtual void WritePosition(Vector3 value) = 0;
    virtual void WriteTarget(Vector3 value) = 0;
    virtual void WriteDestination(Vector3 value);
    virtual void WriteLookAt(Vector3 value) { WriteTarget(value); }
    virtual void WriteElevation(float value) = 0;
    virtual void WriteAzimut(float value) = 0;
    virtual void WriteDistance(float value) = 0;

    /// The limits that the transitioned setters keep to.
    virtual Vector3 LimitPoint(Vector3 point) const { return point; }
    virtual float LimitDistance(float distance) const { return distance; }
    /// The transition that SetDestination runs when it is given this one.
    virtual Transition DestinationTransition(Vector3, const Transition& given) { return given; }

    /// Runs once, before the first switch. A driver's own calls this one first.
    virtual void InitializeOverride();
    virtual void SetEnableOverride(bool value);
    virtual void RegisterHandlers() {}
    virtual void UnregisterHandlers() {}
    void RegisterInputPost() { _onRegisterInputPost.Raise(this, true); }
    void UnregisterInputPost() { _onRegisterInputPost.Raise(this, false); }
    virtual void InputSensitivityProfileChanged(CameraInputSensitivity* /*profileOld*/,
                                                CameraInputSensitivity* /*profileNew*/) {}

    const CameraState* InitialState() const { return _cameraStateInit.get(); }
    /// The ID of a transition of one of this controller's properties.
    std::string GetInterpolationID(std::string_view id) const;
    /// Tells the listeners of user input, and cancels nothing.
    void OnUserInputInvoke() { _onUserInput.Raise(this); }
    /// Selects the mouse or the touch profile; other sources change nothing.
    void SetInputSensitivityProfile(EPointerSource source);
    /// A driver calls this once a frame.
    void ApplyValueInterpolations();
    /// Takes every running transition to its end in one step, with the events of a pass in which
    /// they all end.
    virtual void FinishTransition();
    /// Moves one of this controller's properties with the template's timing, or else sets it.
    void MoveProperty(std::string_view name, const BoxedValue& value,
                      const NullInterpolation* interpolation) {
        MoveProperty(this, name, value, interpolation);
    }
    void MoveProperty(Object* source, std::string_view name, const BoxedValue& value,
                      const NullInterpolation* interpolation);

private:
    enum class ComponentState { Initialized = 1, Active = 2, Destroyed = 4 };
    friend void EnableFlags(ComponentState);

    /// Runs the transition, if it can be made to head for the value.
    bool StartTransition(const BoxedValue& value, const Transition& interpolation);
    /// Steps each running transition, then takes out those that are done.
    template <class Step>
    void RunTransitions(Step step);
    void StorePerspectiveOffset(Vector2 offset);
    void HandleTransitionDone(Object* sender);
    void HandleSensitivityChanged();

    Ref<platform::Camera> _componentCamera;
    ComponentState _state{};
    bool _bSwitched = false;
    Ref<CameraInputSensitivity> _cameraInputSensitivityProfile;
    CameraInputSensitivity _cameraInputSensitivityMouse;
    CameraInputSensitivity _cameraInputSensitivityTouch;
    std::shared_ptr<CameraState> _cameraStateInit;
    bool _bResetProjectionMatrixOnFoV = false;
    Vector2 _v2PerspectiveOffset;
    bool _bProcessingValueInterpolations = false;
    std::vector<Transition> _valueInterpolations;
    std::vector<Transition> _valueInterpolationsDone;
    bool _bInputInterruptsTransition = true;
};

using CameraControllerArgumentEvent = Event<CameraController*>;
using CameraControllerCameraControllerArgumentEvent = Event<CameraController*, CameraController*>;

}
