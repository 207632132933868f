#pragma once

#include "input_camera/controller/CameraController.h"
#include "input_camera/orbit/CameraOrbitPreset.h"
#include "input_camera/orbit/CameraStateCameraOrbit.h"
#include "input_camera/orbit/PinchGesture.h"

namespace orvanta {

/// What the orbit and the fly camera share: two angles that follow their input smoothly, the limits
/// of a preset, and the gestures that turn, pan and zoom. Gestures change only the input values.
/// No limit of the preset holds while a transition runs.
class PresetCameraController : public CameraController {
public:
    float Elevation() const override { return _elevation; }
    float Azimut() const override { return _azimut; }
    float AzimutInput() const { return _fRotateAzimutInput; }
    void SetAzimutInput(float value);
    float ElevationInput() const { return _fRotateElevationInput; }
    void SetElevationInput(float value);

    bool UpsideDown() const;
    void SetUpsideDown(bool upsideDown);
    /// The same line of sight, rolled by half a turn.
    void FlipUpsideDown();

    /// Moves to the preset with the template's timing, or at once. Null only lifts the limits.
    virtual void SetOrbitPreset(CameraOrbitPreset* preset,
                                const NullInterpolation* interpolation = nullptr) = 0;
    CameraOrbitPreset* GetOrbitPreset() const { return _cameraOrbitPreset; }
    /// The nearest point that the preset allows.
    virtual Vector3 ClosestPointOnCollider(Vector3 point) const;

    std::shared_ptr<CameraState> GetCameraState(bool fromTransition = false) const override;
    void SetCameraState(const CameraState* cs, const NullInterpolation* interpolation) override;
    const CameraSmoothing* GetCameraSmoothing() const override { return &_cameraSmoothingCurrent; }

    void HandlePointerDown(Object* sender, PointerDownEventArgs& e);
    void HandlePointerDrag(Object* sender, PointerDragEventArgs& e);
    void HandlePointerUp(Object* sender, PointerUpEventArgs& e);
    /// Zooms by one step of the mouse profile, which becomes the current one.
    void HandleWheel(Object* sender, AxisEventArgs& e);

    static void Describe(platform::TypeBuilder<PresetCameraController>& type);

    Event<Object*, float> _onAzimutInputChanged;
    Event<Object*, float> _onElevationInputChanged;

protected:
    void WriteElevation(float value) override;
    void WriteAzimut(float value) override;
    Vector3 LimitPoint(Vector3 point) const override { return ClosestPointOnCollider(point); }
    void InitializeOverride() override;
    void RegisterHandlers() override;
    void UnregisterHandlers() override;

    /// Takes the start pose from the object, when there is no initial preset.
    virtual void InitializeStateFromScene() = 0;
    /// The driver's share of a snapshot, beyond the angles.
    virtual void SaveOwnState(CameraStateCameraOrbit&) const {}
    virtual void RestoreOwnState(const CameraStateCameraOrbit& state,
                                 const NullInterpolation* interpolation) = 0;

    /// The depth at which a pan takes hold, given the depth under the pointer.
    virtual float GripDepth(float picked) const { return picked; }
    /// A drag with the pan button or with two or more fingers.
    virtual void Pan(const PointerDragEventArgs& e) = 0;
    /// Folds what two fingers have done into the input values.
    virtual void FoldPinch() = 0;
    /// Negative for a wheel step away from the user.
    virtual void ZoomCamera(float delta) = 0;

    void StorePreset(CameraOrbitPreset* preset) { _cameraOrbitPreset = preset; }
    /// The preset whose limits hold now.
    CameraOrbitPreset* GoverningPreset() const;
    float ClampedAzimut(float azimut) const;

    /// What a drag covers at the depth that was under the pointer, along the camera's right and the
    /// given vertical. Absent where panning is off; an inverted pan factor switches it off.
    std::optional<Vector3> DragPan(Vector2 delta, Vector3 vertical) const;
    /// Absent unless two fingers were seen to land. Where panning is off it has no shift.
    std::optional<PinchGesture::Fit> PinchFit();

    /// Ends a gesture whose pointers went without a release; call it once a frame.
    void DropLostGesture();
    void SmoothAngles();
    void PlaceCamera();

private:
    bool PresetAllowsPan() const;
    void StartPan(const PointerDownEventArgs& e);
    void Turn(Vector2 delta);
    void EndPinch();

    EPointerID _epidMouseRotate = EPointerID::PointerID0;
    EPointerID _epidMousePan = EPointerID::PointerID1;
    Ref<CameraOrbitPreset> _cameraOrbitPresetInit;
    Ref<CameraOrbitPreset> _cameraOrbitPreset;
    CameraSmoothing _cameraSmoothingCurrent;

    float _azimut = 0.0f;
    float _elevation = 0.0f;
    float _fRotateAzimutInput = 0.0f;
    float _fRotateElevationInput = 0.0f;
    float _fRotateAzimutVelocity = 0.0f;
    float _fRotateElevationVelocity = 0.0f;

    /// The gesture did not start on blocking UI.
    bool _bEnableDrag = false;
    /// The scene's depth under the pointer at the start of the last pan.
    float _fDepth = 0.0f;
    std::optional<PinchGesture> _pinch;
};

}
