#pragma once

#include "input_camera/orbit/PresetCameraController.h"

namespace orvanta {

/// Circles a target at an azimut, an elevation and a distance. Azimut 0 looks along +z, and a
/// positive elevation looks down. One finger or the primary button turns; two fingers, the
/// secondary button and the wheel pan and zoom.
class CameraOrbit final : public PresetCameraController {
public:
    using UpdateMode = CameraOrbitUpdateMode;
    using ECameraOrbitPanType = orvanta::ECameraOrbitPanType;

    Vector3 Position() const override {
        return OrbitPosition(_target, Elevation(), Azimut(), _distance);
    }
    Vector3 Target() const override { return _target; }
    float Azimut() const override { return ClampedAzimut(PresetCameraController::Azimut()); }
    float Distance() const override { return _distance; }
    /// The widest range of a float while no preset governs.
    float DistanceMin() const;
    float DistanceMax() const;

    /// Both read as the stored input plus the offset of a running two-finger gesture.
    float DistanceInput() const { return _fDistanceInput + _fDragDistanceOffset; }
    void SetDistanceInput(float value) { ChangeDistanceInput(_fDistanceInput, value); }
    Vector3 TargetInput() const { return _v3TargetPositionInput + _v3DragTargetOffset; }
    void SetTargetInput(Vector3 value) { ChangeTargetInput(_v3TargetPositionInput, value); }
    float DistanceInputDrag() const { return _fDragDistanceOffset; }
    void SetDistanceInputDrag(float offset) { ChangeDistanceInput(_fDragDistanceOffset, offset); }
    Vector3 TargetInputDrag() const { return _v3DragTargetOffset; }
    void SetTargetInputDrag(Vector3 offset) { ChangeTargetInput(_v3DragTargetOffset, offset); }
    /// While the camera itself steps the target forward to keep its nearest distance, as an input
    /// below it asks: what this writes is the camera's own keeping of its limits, no move.
    bool PushesTarget() const { return _pushingTarget; }

    /// Whether the preset's collider confines the target.
    bool MovementRestriction() const { return _movementRestriction; }
    void SetMovementRestriction(bool restrict) { _movementRestriction = restrict; }
    ECameraOrbitPanType PanType() const { return _panType; }
    void SetPanType(ECameraOrbitPanType type) { _panType = type; }
    UpdateMode FrameUpdateMode() const { return _updateMode; }
    void SetFrameUpdateMode(UpdateMode mode) { _updateMode = mode; }

    /// The object's parent in the scene.
    platform::Transform* Parent() const;
    /// Makes the target follow a transform; the target input is then relative to its position.
    void SetParent(platform::Transform* follow);
    /// The camera works in world space, so these change nothing.
    static Vector3 ToLocalPoint(Vector3 point) { return point; }
    static Vector3 ToWorldPoint(Vector3 point) { return point; }
    static Vector3 ToLocalVector(Vector3 vector) { return vector; }
    static Vector3 ToWorldVector(Vector3 vector) { return vector; }

    void SetOrbitPreset(CameraOrbitPreset* preset,
                        const NullInterpolation* interpolation = nullptr) override;
    Vector3 ClosestPointOnCollider(Vector3 point) const override;

    void Update() override;
    void AfterUpdate() override;

    static void Describe(platform::TypeBuilder<CameraOrbit>& type);

    Event<Object*, Vector3> _onTargetInputChanged;
    Event<Object*, float> _onDistanceInputChanged;

protected:
    /// Keeps the target; a position on the target itself is ignored.
    void WritePosition(Vector3 value) override;
    void WriteTarget(Vector3 value) override;
    /// Keeps the position.
    void WriteLookAt(Vector3 value) override;
    void WriteDistance(float value) override;
    float LimitDistance(float distance) const override;

    void InitializeOverride() override;
    void InitializeStateFromScene() override;
    void SaveOwnState(CameraStateCameraOrbit& state) const override;
    void RestoreOwnState(const CameraStateCameraOrbit& state,
                         const NullInterpolation* interpolation) override;
    float GripDepth(float picked) const override;
    void Pan(const PointerDragEventArgs& e) override;
    void FoldPinch() override;
    void ZoomCamera(float delta) override;

private:
    void ChangeDistanceInput(float& part, float value);
    void ChangeTargetInput(Vector3& part, Vector3 value);
    Vector3 FollowOrigin() const;
    /// Takes a goal that is relative to the follow transform, and confines it.
    void MoveTargetInput(Vector3 goal);
    /// Turns a distance input below the minimum into a step of the target.
    void PushTarget();
    Vector3 PanVertical() const;
    void UpdateMethod();
    /// Lets the current values follow the input values.
    void ManualManipulation();

    UpdateMode _updateMode = UpdateMode::PerFrame;
    Ref<platform::Transform> _transformNullPresetTarget;
    Ref<platform::Transform> _transformParentTo;
    ECameraOrbitPanType _cameraOrbitPanTypeInit = ECameraOrbitPanType::HoriCamXVertCamY;
    bool _movementRestrictionInit = true;
    /// Above 0, zooming on at the nearest distance pushes the target through the scene.
    float _fDistancePushTargetThreshhold = 0.0f;
    /// Accepted in scene files, without effect.
    float _fDepthSensitivity = 0.0f;

    ECameraOrbitPanType _panType = _cameraOrbitPanTypeInit;
    bool _movementRestriction = true;
    bool _pushingTarget = false;
    Vector3 _target;
    float _distance = 0.0f;
    Vector3 _v3TargetPositionInput;
    float _fDistanceInput = 0.0f;
    Vector3 _v3DragTargetOffset;
    float _fDragDistanceOffset = 0.0f;
    Vector3 _v3TargetPositionVelocity;
    float _fDistanceVelocity = 0.0f;
};

}
