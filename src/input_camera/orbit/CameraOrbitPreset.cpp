/*
 * Works out a view from a center, two angles and a distance, and can put it on a camera directly.
 * The angle getters clamp on reading and leave the fields alone, while ApplyParameters stores the
 * clamped elevation before it uses it. CameraOrbit takes its goals from the getters and its
 * distance limits from the same preset. The first update disables the component, but its values
 * stay readable.
 */
#include "input_camera/orbit/CameraOrbitPreset.h"

#include "core/graphics/CameraHelper.h"
#include "core/math/MathHelper.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

Vector3 OrbitPosition(Vector3 target, float elevation, float azimut, float distance) {
    // Steps back from the target against the view direction. With the target at the origin, both
    // angles 0 and a distance of 10, the camera stands at (0, 0, -10).
    return target - platform::FromEuler({elevation, azimut, 0.0f}) * kForward * distance;
}

float CameraOrbitPreset::RotateAzimutClamped(float azimut) const {
    // Without the flag the limits are ignored, and the angle passes through as it is.
    return _bRotateXClamp ? MathHelper::ClampAngle(azimut, _fRotateXLeft, _fRotateXRight) : azimut;
}

float CameraOrbitPreset::RotateElevationClamped(float elevation) const {
    return _bRotateYClamp ? MathHelper::ClampAngle(elevation, _fRotateYMin, _fRotateYMax)
                          : elevation;
}

platform::Collider* CameraOrbitPreset::Collider() const {
    // Only a hit is kept: on an object without a collider, each call searches again.
    if (!_colliderCache) {
        _colliderCache = Owner().GetComponent<platform::Collider>();
    }
    return _colliderCache;
}

Vector3 CameraOrbitPreset::PositionCenter() const {
    return GetTransform().Position() + _v3PositionOffset;
}

Vector3 CameraOrbitPreset::Position() const {
    return OrbitPosition(PositionCenter(), RotateElevation(), RotateAzimut(), _fDistance);
}

void CameraOrbitPreset::ApplyParameters(platform::Camera* camera) {
    if (!camera) {
        return;
    }
    _fRotateY = MathHelper::ClampAngle(_fRotateY, _fRotateYMin, _fRotateYMax);
    // An earlier call may have left an off-center matrix on this camera, so the setup starts from
    // a reset one.
    camera->ResetProjectionMatrix();
    camera->SetOrthographic(_bIsOrtho);
    if (_bAutoClippingPlanes) {
        // At the minimum distance the target then lies just on the near plane.
        camera->SetNearClip(_fDistanceMin);
    }
    if (_bIsOrtho) {
        // Half the height that the perspective view shows at the target's distance, so that both
        // kinds of view show the target at the same size. A field of view of 60 degrees at a
        // distance of 10 gives tan(30) * 10, about 5.77.
        camera->SetOrthographicSize(std::tan(_fFOV * platform::kDegreesToRadians / 2) * _fDistance);
    } else {
        // Writing the field of view scales only the height; the second call fits the width to it.
        CameraHelper::SetFieldOfViewToProjectionMatrix(*camera, _fFOV);
        CameraHelper::PerspectiveOffCenter(camera, _v2PerspectiveOffset);
    }
    camera->GetTransform().SetEulerAngles({_fRotateY, _fRotateX, 0.0f});
    // Uses the same angles as the rotation above, so the camera faces the center.
    camera->GetTransform().SetPosition(
        OrbitPosition(PositionCenter(), _fRotateY, _fRotateX, _fDistance));
}

void CameraOrbitPreset::FirstUpdate() {
    // The lookup also fills the cache, so Collider() still returns the collider once it is
    // switched off.
    if (platform::Collider* collider = Collider()) {
        collider->SetEnabled(false);
    }
    SetEnabled(false);
}

void CameraOrbitPreset::Describe(platform::TypeBuilder<CameraOrbitPreset>& type) {
    type.Field("_fRotateX", &CameraOrbitPreset::_fRotateX)
        .Field("_fRotateY", &CameraOrbitPreset::_fRotateY)
        .Field("_fDistance", &CameraOrbitPreset::_fDistance)
        .Field("_bRotateXClamp", &CameraOrbitPreset::_bRotateXClamp)
        .Field("_fRotateXLeft", &CameraOrbitPreset::_fRotateXLeft)
        .Field("_fRotateXRight", &CameraOrbitPreset::_fRotateXRight)
        .Field("_bRotateYClamp", &CameraOrbitPreset::_bRotateYClamp)
        .Field("_fRotateYMin", &CameraOrbitPreset::_fRotateYMin)
        .Field("_fRotateYMax", &CameraOrbitPreset::_fRotateYMax)
        .Field("_fDistanceMin", &CameraOrbitPreset::_fDistanceMin)
        .Field("_fDistanceMax", &CameraOrbitPreset::_fDistanceMax)
        .Field("_fFOV", &CameraOrbitPreset::_fFOV)
        .Field("_bIsOrtho", &CameraOrbitPreset::_bIsOrtho)
        .Field("_bAutoClippingPlanes", &CameraOrbitPreset::_bAutoClippingPlanes)
        .Field("_v3PositionOffset", &CameraOrbitPreset::_v3PositionOffset)
        .Field("_setPerspectiveOffset", &CameraOrbitPreset::_setPerspectiveOffset)
        .Field("_v2PerspectiveOffset", &CameraOrbitPreset::_v2PerspectiveOffset)
        .Field("_bSetNear", &CameraOrbitPreset::_bSetNear)
        .Field("_fNear", &CameraOrbitPreset::_fNear)
        .Field("_bSetFar", &CameraOrbitPreset::_bSetFar)
        .Field("_fFar", &CameraOrbitPreset::_fFar)
        .Field("_bPanEnable", &CameraOrbitPreset::_bPanEnable)
        .Handler("ApplyParameters", &CameraOrbitPreset::ApplyParameters);
}

}
