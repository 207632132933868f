/*
 * Moves an orbit camera by keeping two sets of values: inputs, which pans, zooms and gestures
 * write, and current values, which follow them by smoothing. Update or AfterUpdate, as the mode
 * says, applies running interpolations, smooths and then places the camera. The Write methods set
 * a current value together with its input, so that smoothing does not pull it back to the old one.
 * The target input is relative to the follow transform, so code that passes between it and the
 * world target adds or subtracts FollowOrigin.
 */
#include "input_camera/orbit/CameraOrbit.h"

#include "core/math/MathHelper.h"
#include "core/values/FlagScope.h"
#include "input_camera/SceneQueries.h"
#include "input_camera/input/InputHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace orvanta {

float CameraOrbit::DistanceMin() const {
    const CameraOrbitPreset* preset = GoverningPreset();
    return preset ? preset->DistanceMin() : platform::kSmallestFloat;
}

float CameraOrbit::DistanceMax() const {
    const CameraOrbitPreset* preset = GoverningPreset();
    return preset ? preset->DistanceMax() : platform::kLargestFloat;
}

platform::Transform* CameraOrbit::Parent() const {
    return GetTransform().Parent();
}

void CameraOrbit::SetParent(platform::Transform* follow) {
    // A transform that is already the scene parent is turned away too, and _transformParentTo
    // keeps what it held. Null passes the second test, which is how following ends.
    if (follow == _transformParentTo || (follow && follow == Parent())) {
        return;
    }
    // The world target is taken with the old origin and then expressed against the new one, so it
    // stays in place. With no gesture running, an input of (1, 0, 0) and an old origin of (2, 0,
    // 0) give (3, 0, 0); a new origin of (5, 0, 0) makes the input (-2, 0, 0).
    _target = TargetInput() + FollowOrigin();
    _transformParentTo = follow;
    SetTargetInput(_target - FollowOrigin());
}

void CameraOrbit::SetOrbitPreset(CameraOrbitPreset* preset,
                                 const NullInterpolation* interpolation) {
    // The old limits must not act on the new values.
    StorePreset(nullptr);
    // Without a preset the camera keeps its present values.
    if (!preset) {
        return;
    }
    MoveProperty("Azimut", preset->RotateAzimut(), interpolation);
    MoveProperty("Elevation", preset->RotateElevation(), interpolation);
    MoveProperty("Distance", preset->Distance(), interpolation);
    MoveProperty("Target", preset->PositionCenter(), interpolation);
    MoveProperty("FieldOfView", preset->FOV(), interpolation);
    if (preset->SetNear()) {
        MoveProperty("NearClipPlane", preset->Near(), interpolation);
    }
    if (preset->SetFar()) {
        MoveProperty("FarClipPlane", preset->Far(), interpolation);
    }
    if (preset->SetPerspectiveOffset()) {
        MoveProperty("PerspectiveOffset", preset->PerspectiveOffset(), interpolation);
    }
    // Stored after the moves, because a preset's own distance may lie outside its limits: by
    // default it is 10 against a maximum of 5.5, and LimitDistance would cut it to 5.5.
    StorePreset(preset);
}

Vector3 CameraOrbit::ClosestPointOnCollider(Vector3 point) const {
    return _movementRestriction ? PresetCameraController::ClosestPointOnCollider(point) : point;
}

void CameraOrbit::Update() {
    // Stands outside the mode test, so it also runs when the camera moves in AfterUpdate or not at
    // all.
    DropLostGesture();
    if (_updateMode == UpdateMode::PerFrame) {
        UpdateMethod();
    }
}

void CameraOrbit::AfterUpdate() {
    if (_updateMode == UpdateMode::AfterFrame) {
        UpdateMethod();
    }
}

void CameraOrbit::WritePosition(Vector3 value) {
    float polar = 0.0f;
    float bearing = 0.0f;
    float distance = 0.0f;
    MathHelper::GetSphereCoordinates(_target, value, polar, bearing, distance);
    // Without a direction from the target there are no angles to derive, and a value that is not
    // finite would spread into the pose.
    if (!std::isfinite(polar) || distance == 0.0f) {
        return;
    }
    // Azimut 0 looks along +z, so the camera then stands at the lower z with a bearing of -90
    // degrees: 0 - 90 + 90 = 0. On the far side a bearing of 90 gives 360 - 90 - 90 = 180, where
    // leaving out the full turn would give -180.
    const float opposite = value.z > _target.z ? platform::kFullTurn : 0.0f;
    const float azimut = opposite - platform::kQuarterTurn - bearing * platform::kRadiansToDegrees;
    // WriteDistance does not clamp, so a position outside the distance limits keeps its distance.
    WriteDistance(distance);
    // The polar angle counts from straight up: 60 degrees there is an elevation of 30.
    SetElevation(platform::kQuarterTurn - polar * platform::kRadiansToDegrees);
    SetAzimut(azimut);
    // Azimut() clamps on reading, so a difference means that the wanted angle did not hold, and
    // the transition is cancelled.
    if (Azimut() != azimut) {
        CancelTransition(true);
    }
    OnPositionChanged(Position());
}

void CameraOrbit::WriteTarget(Vector3 value) {
    _target = ClosestPointOnCollider(value);
    // The input gets the confined point, not the raw value; otherwise smoothing would draw the
    // target back out of the collider.
    SetTargetInput(_target - FollowOrigin());
    OnTargetChanged(_target);
}

void CameraOrbit::WriteLookAt(Vector3 value) {
    // Read before the target changes, because Position() is computed from the target. Setting it
    // again derives new angles and a new distance.
    const Vector3 position = Position();
    SetTarget(value);
    SetPosition(position);
}

void CameraOrbit::WriteDistance(float value) {
    _distance = value;
    SetDistanceInput(value);
    OnDistanceChanged(_distance);
}

float CameraOrbit::LimitDistance(float distance) const {
    return platform::Clamp(distance, DistanceMin(), DistanceMax());
}

void CameraOrbit::InitializeOverride() {
    // The running settings start from the Init fields and can change later without touching them.
    // They are set before the base call, so that anything it does already finds them.
    _panType = _cameraOrbitPanTypeInit;
    _movementRestriction = _movementRestrictionInit;
    PresetCameraController::InitializeOverride();
}

void CameraOrbit::InitializeStateFromScene() {
    const Vector3 position = GetTransform().Position();
    const Vector3 target =
        _transformNullPresetTarget ? _transformNullPresetTarget->Position() : position;
    // A target on the camera itself, which is also the case without a _transformNullPresetTarget,
    // would make WritePosition ignore the position. A point straight ahead keeps the view
    // direction.
    SetTarget(platform::Approximately(target, position) ? position + GetTransform().Forward()
                                                        : target);
    SetPosition(position);
}

void CameraOrbit::SaveOwnState(CameraStateCameraOrbit& state) const {
    state._panType = _panType;
    state.UpdateMode = _updateMode;
}

void CameraOrbit::RestoreOwnState(const CameraStateCameraOrbit& state,
                                  const NullInterpolation* interpolation) {
    MoveProperty("Distance", state._fDistance, interpolation);
    MoveProperty("Target", state._v3PositionTarget, interpolation);
    // Only the distance and the target take the interpolation; the two modes switch at once.
    _panType = state._panType;
    _updateMode = state.UpdateMode;
}

float CameraOrbit::GripDepth(float picked) const {
    // Where nothing is under the pointer, the depth service answers its default, and holding on
    // to that would fling the camera; the target stands in. The service reads its background back
    // to within the near distance.
    const platform::Camera* camera = Camera();
    const bool isBackground =
        camera && std::abs(picked - SceneQueries::GetDepthDefault(*camera)) <= camera->NearClip();
    return isBackground ? _distance : picked;
}

void CameraOrbit::Pan(const PointerDragEventArgs& e) {
    const bool isTouch = e.Source == EPointerSource::PointerSourceTouch;
    // The fit slides the camera in its own plane, so it suits only this pan type; the others take
    // the stepwise path below.
    if (isTouch && _panType == ECameraOrbitPanType::HoriCamXVertCamY) {
        if (const std::optional<PinchGesture::Fit> fit = PinchFit()) {
            // A fit counts from the start of the gesture, so it replaces the offsets and is not
            // added to the inputs. Without a fit the last offsets stay.
            SetDistanceInputDrag(fit->retreat);
            SetTargetInputDrag(fit->shift);
        }
        return;
    }
    if (const std::optional<Vector3> shift = DragPan(e.Delta, PanVertical())) {
        MoveTargetInput(TargetInput() + *shift);
    }
    const InputProcessor* input = InputProcessor::InstanceQuery();
    if (isTouch && input && input->GetPointerCountSinceFirstDown() == 2) {
        ZoomCamera(InputHelper::PixelToScreenSizeRelative(input->GetTouchPinch()) *
                   InputSensitivityProfile()->ZoomResult());
    }
}

void CameraOrbit::FoldPinch() {
    // Both sums are read before the offsets are cleared, or the gesture's move would be lost. With
    // a stored distance of 5, an offset of -4 and a minimum of 1.5, the input reads 1: the target
    // steps 0.5 forward and the distance becomes 1.5.
    const float distance = DistanceInput();
    const float shortfall = std::max(DistanceMin() - distance, 0.0f);
    const Vector3 target = TargetInput() + GetTransform().Forward() * shortfall;
    SetDistanceInput(LimitDistance(distance));
    MoveTargetInput(target);
    SetTargetInputDrag({});
    SetDistanceInputDrag(0.0f);
}

void CameraOrbit::ZoomCamera(float delta) {
    // With pushing on, the input may sink below the minimum, down to 0, and PushTarget turns the
    // missing part into a step. The zoom scales with the current distance: at 4, a delta of -0.25
    // takes 1 off the input.
    const float nearest = _fDistancePushTargetThreshhold > 0.0f ? 0.0f : DistanceMin();
    SetDistanceInput(platform::Clamp(_distance * delta + DistanceInput(), nearest, DistanceMax()));
}

void CameraOrbit::ChangeDistanceInput(float& part, float value) {
    // The exchange stores the value and hands back the old one, so the event is raised only on a
    // change. It carries the sum of input and offset, whichever part changed.
    if (std::exchange(part, value) != value) {
        _onDistanceInputChanged.Raise(this, DistanceInput());
    }
}

void CameraOrbit::ChangeTargetInput(Vector3& part, Vector3 value) {
    if (std::exchange(part, value) != value) {
        _onTargetInputChanged.Raise(this, TargetInput());
    }
}

Vector3 CameraOrbit::FollowOrigin() const {
    return _transformParentTo ? _transformParentTo->Position() : Vector3();
}

void CameraOrbit::MoveTargetInput(Vector3 goal) {
    // The collider is in world space, so the goal is moved there, confined and brought back.
    SetTargetInput(ClosestPointOnCollider(goal + FollowOrigin()) - FollowOrigin());
}

void CameraOrbit::PushTarget() {
    const float shortfall = DistanceMin() - DistanceInput();
    // Waits while a pinch holds a distance offset, since FoldPinch settles the shortfall when it
    // folds the offsets in.
    if (_fDragDistanceOffset == 0.0f && shortfall > 0.0f) {
        // Covers both writes, so that a listener of either input event can ask PushesTarget.
        const FlagScope pushing(_pushingTarget);
        SetTargetInput(_v3TargetPositionInput + GetTransform().Forward() * shortfall);
        SetDistanceInput(DistanceMin());
    }
}

Vector3 CameraOrbit::PanVertical() const {
    switch (_panType) {
        case ECameraOrbitPanType::HoriCamXVertCamY:
            return GetTransform().Up();
        case ECameraOrbitPanType::HoriCamXVertCamZFlat:
            return platform::Flattened(GetTransform().Forward());
        case ECameraOrbitPanType::HoriCamXVertWorldY:
            return kUp;
    }
    return {};
}

void CameraOrbit::UpdateMethod() {
    ApplyValueInterpolations();
    ManualManipulation();
    PlaceCamera();
}

void CameraOrbit::ManualManipulation() {
    SmoothAngles();
    // Comes before the damping, so that distance and target already follow the corrected inputs in
    // this frame.
    PushTarget();
    const CameraSmoothing& smoothing = *GetCameraSmoothing();
    _distance = smoothing.SmoothDampDistance(_distance, DistanceInput(), _fDistanceVelocity);
    // The goal includes the follow origin, so the motion of the followed transform is smoothed as
    // well. The velocity members carry the damping from one frame to the next.
    _target = smoothing.SmoothDampTarget(_target, TargetInput() + FollowOrigin(),
                                         _v3TargetPositionVelocity);
}

void CameraOrbit::Describe(platform::TypeBuilder<CameraOrbit>& type) {
    type.Base<PresetCameraController>()
        .Field("_updateMode", &CameraOrbit::_updateMode)
        .Field("_transformNullPresetTarget", &CameraOrbit::_transformNullPresetTarget)
        .Field("_cameraOrbitPanTypeInit", &CameraOrbit::_cameraOrbitPanTypeInit)
        .Field("_movementRestrictionInit", &CameraOrbit::_movementRestrictionInit)
        .Field("_fDistancePushTargetThreshhold", &CameraOrbit::_fDistancePushTargetThreshhold)
        .Field("_fDepthSensitivity", &CameraOrbit::_fDepthSensitivity)
        .Property("DistanceInput", &CameraOrbit::DistanceInput, &CameraOrbit::SetDistanceInput)
        .Property("TargetInput", &CameraOrbit::TargetInput, &CameraOrbit::SetTargetInput)
        .Property("MovementRestriction", &CameraOrbit::MovementRestriction,
                  &CameraOrbit::SetMovementRestriction)
        .Property("PanType", &CameraOrbit::PanType, &CameraOrbit::SetPanType)
        .Property("FrameUpdateMode", &CameraOrbit::FrameUpdateMode,
                  &CameraOrbit::SetFrameUpdateMode)
        .Property("Parent", &CameraOrbit::Parent, &CameraOrbit::SetParent)
        .Property("DistanceMin", &CameraOrbit::DistanceMin)
        .Property("DistanceMax", &CameraOrbit::DistanceMax);
}

}
