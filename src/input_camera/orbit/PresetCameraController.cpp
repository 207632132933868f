/*
 * Keeps two view angles in step with the input values that they follow. Setting an input only
 * stores a goal and raises its event; SmoothAngles moves the angles towards the goals and
 * PlaceCamera writes them to the transform, so a change shows only after both. WriteAzimut and
 * WriteElevation set an angle and its input together. Snapshots save the pose with the preset's
 * name, and restoring one puts the old view back first so that the moves start there.
 */
#include "input_camera/orbit/PresetCameraController.h"

#include "core/math/MathHelper.h"
#include "platform/math/Scalar.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void PresetCameraController::SetAzimutInput(float value) {
    // The clamp comes before the comparison. If the preset limits 60 to 45 and 45 is already
    // stored, no event is raised.
    value = ClampedAzimut(value);
    if (std::exchange(_fRotateAzimutInput, value) != value) {
        _onAzimutInputChanged.Raise(this, value);
    }
}

void PresetCameraController::SetElevationInput(float value) {
    // The new value is stored before the event goes out, so a handler that reads the input back
    // gets the new one.
    if (std::exchange(_fRotateElevationInput, value) != value) {
        _onElevationInputChanged.Raise(this, value);
    }
}

bool PresetCameraController::UpsideDown() const {
    // This reads the transform and not the angles, so a new elevation counts only once the
    // transform has been written.
    return GetTransform().Up().y < 0.0f;
}

void PresetCameraController::SetUpsideDown(bool upsideDown) {
    if (upsideDown != UpsideDown()) {
        FlipUpsideDown();
    }
}

void PresetCameraController::FlipUpsideDown() {
    // Mirroring the elevation and turning the azimut by half a turn cancel out in the view
    // direction: elevation 30 and azimut 40 become 150 and 220, which look the same way with the
    // up vector reversed.
    SetElevation(MathHelper::ModAngle(platform::kHalfTurn - Elevation()));
    SetAzimut(MathHelper::ModAngle(Azimut() + platform::kHalfTurn));
}

Vector3 PresetCameraController::ClosestPointOnCollider(Vector3 point) const {
    const CameraOrbitPreset* preset = GoverningPreset();
    const platform::Collider* collider = preset ? preset->Collider() : nullptr;
    return collider ? collider->ClosestPoint(point) : point;
}

std::shared_ptr<CameraState> PresetCameraController::GetCameraState(bool) const {
    const auto state = CopyCameraState<CameraStateCameraOrbit>(*CameraController::GetCameraState());
    // The preset is saved by the name of its object, and SetCameraState finds it again by that
    // name.
    state->_sGoOrbitPreset = _cameraOrbitPreset ? _cameraOrbitPreset->Owner().Name() : "null";
    state->_v3PositionCamera = Position();
    state->_v3PositionTarget = Target();
    state->_fDistance = Distance();
    state->_fRotationAzimut = MathHelper::ModAngle(Azimut());
    state->_fRotationElevation = MathHelper::ModAngle(Elevation());
    // This runs after the shared fields are filled, so a driver can still replace them.
    SaveOwnState(*state);
    return state;
}

void PresetCameraController::SetCameraState(const CameraState* cs,
                                            const NullInterpolation* interpolation) {
    // The cancel has to precede the snapshot, so that the snapshot holds the values that the
    // cancel leaves behind.
    CancelTransition(true);
    const std::shared_ptr<CameraState> before = GetCameraState();
    const Vector2 anglesBefore = ViewAngles();
    CameraController::SetCameraState(cs, interpolation);
    const auto* state = dynamic_cast<const CameraStateCameraOrbit*>(cs);
    // A null state, or one of another kind, fails the cast and gets no more than the base class
    // restores.
    if (!state || !Camera()) {
        return;
    }

    const platform::SceneObject* object = platform::FindObject(state->_sGoOrbitPreset);
    if (CameraOrbitPreset* preset = object ? object->GetComponent<CameraOrbitPreset>() : nullptr) {
        // Where the preset moves a clip plane, that move starts from the plane's old place.
        Camera()->SetNearClip(preset->SetNear() ? before->nearClipPlane : state->nearClipPlane);
        Camera()->SetFarClip(preset->SetFar() ? before->farClipPlane : state->farClipPlane);
        SetOrbitPreset(preset, interpolation);
    }

    // The preset brings its limits; where the camera goes is up to the state.
    SetViewAngles(anglesBefore);
    // These old values go back before the moves below are asked for, since the base class and the
    // preset may have written others.
    SetFieldOfView(before->fieldOfView);
    SetPerspectiveOffset(before->_v2PerspectiveOffset);
    MoveProperty("Azimut", state->_fRotationAzimut, interpolation);
    MoveProperty("Elevation", state->_fRotationElevation, interpolation);
    RestoreOwnState(*state, interpolation);
    MoveProperty("FieldOfView", state->fieldOfView, interpolation);
    MoveProperty("PerspectiveOffset", state->_v2PerspectiveOffset, interpolation);
    // The stored preset is asked here, not the governing one, because the moves just requested may
    // already count as a transition.
    if (_cameraOrbitPreset) {
        _cameraOrbitPreset->SetIsOrtho(state->orthographic);
    }
}

void PresetCameraController::WriteElevation(float value) {
    // The elevation is taken as it comes, without a clamp. Angle and input end up equal, which
    // leaves the smoothing no gap to close.
    _elevation = value;
    SetElevationInput(value);
    OnElevationChanged(Elevation());
}

void PresetCameraController::WriteAzimut(float value) {
    _azimut = ClampedAzimut(value);
    SetAzimutInput(_azimut);
    OnAzimutChanged(Azimut());
}

void PresetCameraController::InitializeOverride() {
    CameraController::InitializeOverride();
    if (_cameraOrbitPresetInit) {
        SetOrbitPreset(_cameraOrbitPresetInit);
        // Whatever reads the camera before its first frame sees the preset's view already.
        PlaceCamera();
    } else {
        InitializeStateFromScene();
        SetFieldOfView(FieldOfView());
    }
    UpdateInitialState();
}

CameraOrbitPreset* PresetCameraController::GoverningPreset() const {
    // The count does not ask which property is moving, so a transition of the field of view alone
    // also lifts the angle limits. Callers have to read null as no limit.
    return ValueInterpolationCount() == 0 ? _cameraOrbitPreset.Get() : nullptr;
}

float PresetCameraController::ClampedAzimut(float azimut) const {
    const CameraOrbitPreset* preset = GoverningPreset();
    return preset ? preset->RotateAzimutClamped(azimut) : azimut;
}

void PresetCameraController::SmoothAngles() {
    const CameraSmoothing& smoothing = _cameraSmoothingCurrent;
    // Only the azimut is wrapped after smoothing. Each angle has a velocity of its own, which
    // carries its motion from one call to the next.
    _azimut = MathHelper::ModAngle(
        smoothing.SmoothDampAngle(_azimut, _fRotateAzimutInput, _fRotateAzimutVelocity));
    _elevation = smoothing.SmoothDampAngleDefault(_elevation, _fRotateElevationInput,
                                                  _fRotateElevationVelocity);
}

void PresetCameraController::PlaceCamera() {
    // The roll is fixed at zero, so an upside down view comes only from the elevation, such as
    // 150.
    GetTransform().SetEulerAngles({Elevation(), Azimut(), 0.0f});
    GetTransform().SetPosition(Position());
}

void PresetCameraController::Describe(platform::TypeBuilder<PresetCameraController>& type) {
    using Self = PresetCameraController;
    // The handler for SetOrbitPreset is a lambda because a member pointer would lose the default
    // for the second argument.
    type.Base<CameraController>()
        .Field("_epidMouseRotate", &Self::_epidMouseRotate)
        .Field("_epidMousePan", &Self::_epidMousePan)
        .Field("_cameraOrbitPresetInit", &Self::_cameraOrbitPresetInit)
        .Field("_cameraSmoothingCurrent", &Self::_cameraSmoothingCurrent)
        .Property("AzimutInput", &Self::AzimutInput, &Self::SetAzimutInput)
        .Property("ElevationInput", &Self::ElevationInput, &Self::SetElevationInput)
        .Property("UpsideDown", &Self::UpsideDown, &Self::SetUpsideDown)
        .Handler("FlipUpsideDown", &Self::FlipUpsideDown)
        .Handler("SetOrbitPreset",
                 [](Self& self, CameraOrbitPreset* preset) { self.SetOrbitPreset(preset); });
}

}
