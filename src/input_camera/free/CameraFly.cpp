/*
 * Steers a camera by changing a wanted position, PositionInput, which the actual one follows.
 * Zooming, the key axes and pans other than by touch store a new input, and Update eases
 * _v3Position towards it before PlaceCamera runs. A two-finger gesture stays apart in
 * _v3DragOffset, which PositionInput adds on top, until FoldPinch merges it into the stored input.
 */
#include "input_camera/free/CameraFly.h"

#include "input_camera/input/InputProcessor.h"
#include "platform/input/Input.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace orvanta {

Vector3 CameraFly::Target() const {
    return _v3Position + GetTransform().Forward();
}

void CameraFly::SetPositionInput(Vector3 value) {
    // A value nearly equal to the stored input, taken without the gesture's offset, changes
    // nothing and raises no event.
    if (!platform::Approximately(value, _v3PositionInput)) {
        _v3PositionInput = value;
        _onPositionInputChanged.Raise(this, PositionInput());
    }
}

void CameraFly::SetOrbitPreset(CameraOrbitPreset* preset, const NullInterpolation* interpolation) {
    StorePreset(preset);
    if (!preset) {
        return;
    }
    MoveProperty("Azimut", preset->RotateAzimut(), interpolation);
    MoveProperty("Elevation", preset->RotateElevation(), interpolation);
    MoveProperty("Position", preset->Position(), interpolation);
    // The field of view comes after the planes, as writing it puts them into the projection.
    if (preset->SetNear()) {
        MoveProperty(Camera(), "NearClip", preset->Near(), interpolation);
    }
    if (preset->SetFar()) {
        MoveProperty(Camera(), "FarClip", preset->Far(), interpolation);
    }
    MoveProperty("FieldOfView", preset->FOV(), interpolation);
    MoveProperty("PerspectiveOffset", preset->PerspectiveOffset(), interpolation);
}

void CameraFly::Update() {
    DropLostGesture();
    ApplyValueInterpolations();
    SmoothAngles();
    _v3Position =
        GetCameraSmoothing()->SmoothDampTarget(_v3Position, PositionInput(), _v3PositionVelocity);
    PlaceCamera();
}

void CameraFly::WritePosition(Vector3 value) {
    _v3Position = ClosestPointOnCollider(value);
    // The input follows the confined position; otherwise the next Update would ease the camera
    // back towards the old input.
    SetPositionInput(_v3Position);
    OnPositionChanged(_v3Position);
}

void CameraFly::WriteTarget(Vector3 value) {
    GetTransform().LookAt(value);
    // Reports the point one unit ahead, not the value asked for: from the origin, looking at (0,
    // 0, 10) reports (0, 0, 1).
    OnTargetChanged(Target());
}

void CameraFly::RegisterHandlers() {
    PresetCameraController::RegisterHandlers();
    if (InputProcessor* input = InputProcessor::Instance()) {
        input->RegisterAxis(platform::kHorizontalAxis, {this, &CameraFly::HandleHorizontalAxis});
        input->RegisterAxis(platform::kHeightAxis, {this, &CameraFly::HandleHorizontalZAxis});
        input->RegisterAxis(platform::kVerticalAxis, {this, &CameraFly::HandleVerticalAxis});
    }
}

// Takes off the same pairs of axis and handler that RegisterHandlers puts on, so a new axis
// belongs in both.
void CameraFly::UnregisterHandlers() {
    PresetCameraController::UnregisterHandlers();
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        input->UnregisterAxis(platform::kHorizontalAxis, {this, &CameraFly::HandleHorizontalAxis});
        input->UnregisterAxis(platform::kHeightAxis, {this, &CameraFly::HandleHorizontalZAxis});
        input->UnregisterAxis(platform::kVerticalAxis, {this, &CameraFly::HandleVerticalAxis});
    }
}

void CameraFly::InitializeStateFromScene() {
    SetPosition(GetTransform().Position());
}

void CameraFly::RestoreOwnState(const CameraStateCameraOrbit& state,
                                const NullInterpolation* interpolation) {
    MoveProperty("Position", state._v3PositionCamera, interpolation);
}

void CameraFly::Pan(const PointerDragEventArgs& e) {
    if (e.Source == EPointerSource::PointerSourceTouch) {
        if (const std::optional<PinchGesture::Fit> fit = PinchFit()) {
            // The fit replaces the offset and is not added to it. The collider is applied and the
            // event raised only in FoldPinch.
            _v3DragOffset = fit->shift - GetTransform().Forward() * fit->retreat;
        }
    } else if (const std::optional<Vector3> shift = DragPan(e.Delta, GetTransform().Up())) {
        SetPositionInput(ClosestPointOnCollider(PositionInput() + *shift));
    }
}

void CameraFly::FoldPinch() {
    // The offset is cleared before the event is raised: with a stored 10 and an offset of 2,
    // listeners get 12, not 14.
    SetPositionInput(ClosestPointOnCollider(_v3PositionInput + std::exchange(_v3DragOffset, {})));
}

void CameraFly::ZoomCamera(float delta) {
    // Adds to the stored input, as PositionInput would count a running offset twice: stored 10,
    // offset 2 and a step of 1 have to read as 13, not 15. MoveAlong does the same.
    SetPositionInput(_v3PositionInput + GetTransform().Forward() * delta);
}

void CameraFly::HandleHorizontalAxis(Object*, AxisEventArgs& e) {
    MoveAlong(GetTransform().Right(), e.FValue);
}

void CameraFly::HandleHorizontalZAxis(Object*, AxisEventArgs& e) {
    MoveAlong(GetTransform().Up(), e.FValue);
}

void CameraFly::HandleVerticalAxis(Object*, AxisEventArgs& e) {
    MoveAlong(GetTransform().Forward(), e.FValue);
}

void CameraFly::MoveAlong(Vector3 direction, float value) {
    if (const CameraInputSensitivity* profile = InputSensitivityProfile()) {
        // PanXModify scales all three directions. A value of 0.5 with the default sensitivity of 1
        // and a PanXModify of 2 gives a step of 1.
        const float step = value * _fSensitivityAxisHorizontalVertical * profile->PanXModify();
        SetPositionInput(_v3PositionInput + direction * step);
    }
}

void CameraFly::Describe(platform::TypeBuilder<CameraFly>& type) {
    type.Base<PresetCameraController>()
        .Field("_fSensitivityAxisHorizontalVertical",
               &CameraFly::_fSensitivityAxisHorizontalVertical)
        .Property("PositionInput", &CameraFly::PositionInput, &CameraFly::SetPositionInput);
}

}
