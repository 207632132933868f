#pragma once

#include "input_camera/orbit/PresetCameraController.h"

namespace orvanta {

/// Scene content may keep one; the fly camera itself saves a CameraStateCameraOrbit.
struct CameraStateCameraFly : CameraState {
    std::string _sGoOrbitPreset;
    float _fRotationAzimut = 0.0f;
    float _fRotationElevation = 0.0f;
};

/// Flies freely: it turns on the spot, and pans, the wheel and the key axes move it. A preset's
/// collider confines the camera itself. Its target is always one unit ahead.
class CameraFly final : public PresetCameraController {
public:
    Vector3 Position() const override { return _v3Position; }
    Vector3 Target() const override;
    float Distance() const override { return 1.0f; }

    /// Reads as the stored input plus the offset of a running two-finger gesture.
    Vector3 PositionInput() const { return _v3PositionInput + _v3DragOffset; }
    void SetPositionInput(Vector3 value);

    void SetOrbitPreset(CameraOrbitPreset* preset,
                        const NullInterpolation* interpolation = nullptr) override;

    /// The key axes move the camera along its right, up and forward, not through the collider.
    void HandleHorizontalAxis(Object* sender, AxisEventArgs& e);
    void HandleHorizontalZAxis(Object* sender, AxisEventArgs& e);
    void HandleVerticalAxis(Object* sender, AxisEventArgs& e);

    void Update() override;

    static void Describe(platform::TypeBuilder<CameraFly>& type);

    Event<Object*, Vector3> _onPositionInputChanged;

protected:
    void WritePosition(Vector3 value) override;
    /// Turns the object only: the next frame takes its rotation from the angles again.
    void WriteTarget(Vector3 value) override;
    void WriteDistance(float) override {}

    void RegisterHandlers() override;
    void UnregisterHandlers() override;
    void InitializeStateFromScene() override;
    void RestoreOwnState(const CameraStateCameraOrbit& state,
                         const NullInterpolation* interpolation) override;
    void Pan(const PointerDragEventArgs& e) override;
    void FoldPinch() override;
    void ZoomCamera(float delta) override;

private:
    void MoveAlong(Vector3 direction, float value);

    float _fSensitivityAxisHorizontalVertical = 1.0f;
    Vector3 _v3Position;
    Vector3 _v3PositionInput;
    Vector3 _v3DragOffset;
    Vector3 _v3PositionVelocity;
};

}
