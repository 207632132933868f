#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Camera;
class Collider;
}

/// One view of the orbit or fly camera, around its object's position, with the limits that hold for
/// input while it is current. A collider on the same object confines the target; it is switched off
/// before the first frame, so that nothing hits it. Angles are degrees.
class CameraOrbitPreset final : public platform::Component {
public:
    /// Both are within their limits.
    float RotateAzimut() const { return RotateAzimutClamped(_fRotateX); }
    float RotateElevation() const { return RotateElevationClamped(_fRotateY); }
    float RotateAzimutClamped(float azimut) const;
    float RotateElevationClamped(float elevation) const;

    bool RotateAzimutClamp() const { return _bRotateXClamp; }
    float RotateAzimutLeft() const { return _fRotateXLeft; }
    float RotateAzimutRight() const { return _fRotateXRight; }
    bool RotateElevationClamp() const { return _bRotateYClamp; }
    float RotateElevationMin() const { return _fRotateYMin; }
    float RotateElevationMax() const { return _fRotateYMax; }
    /// It may lie outside the limits, which act on input only.
    float Distance() const { return _fDistance; }
    float DistanceMin() const { return _fDistanceMin; }
    float DistanceMax() const { return _fDistanceMax; }
    bool PanEnable() const { return _bPanEnable; }
    platform::Collider* Collider() const;

    float FOV() const { return _fFOV; }
    bool IsOrtho() const { return _bIsOrtho; }
    void SetIsOrtho(bool orthographic) { _bIsOrtho = orthographic; }
    bool AutoClippingPlanes() const { return _bAutoClippingPlanes; }
    /// These three tell whether the preset sets the value that follows each.
    bool SetPerspectiveOffset() const { return _setPerspectiveOffset; }
    Vector2 PerspectiveOffset() const { return _v2PerspectiveOffset; }
    bool SetNear() const { return _bSetNear; }
    float Near() const { return _fNear; }
    bool SetFar() const { return _bSetFar; }
    float Far() const { return _fFar; }

    Vector3 PositionOffset() const { return _v3PositionOffset; }
    /// The target, and the place of the camera.
    Vector3 PositionCenter() const;
    Vector3 Position() const;

    /// Puts a camera that has no driver into this view.
    void ApplyParameters(platform::Camera* camera);

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<CameraOrbitPreset>& type);

private:
    /// The azimut and the elevation.
    float _fRotateX = 0.0f;
    float _fRotateY = 0.0f;
    float _fDistance = 10.0f;
    bool _bRotateXClamp = false;
    float _fRotateXLeft = -180.0f;
    float _fRotateXRight = 180.0f;
    bool _bRotateYClamp = true;
    float _fRotateYMin = -20.0f;
    float _fRotateYMax = 80.0f;
    float _fDistanceMin = 1.5f;
    float _fDistanceMax = 5.5f;
    float _fFOV = 60.0f;
    bool _bIsOrtho = false;
    bool _bAutoClippingPlanes = false;
    Vector3 _v3PositionOffset;
    bool _setPerspectiveOffset = true;
    Vector2 _v2PerspectiveOffset;
    bool _bSetNear = false;
    float _fNear = 0.1f;
    bool _bSetFar = false;
    float _fFar = 20.0f;
    bool _bPanEnable = true;
    /// Found on first use.
    mutable Ref<platform::Collider> _colliderCache;
};

/// Where a camera stands that looks at the target from those angles and that distance.
Vector3 OrbitPosition(Vector3 target, float elevation, float azimut, float distance);

}
