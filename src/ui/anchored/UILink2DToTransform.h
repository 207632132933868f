#pragma once

#include "ui/anchored/ViewDependent.h"

namespace orvanta {

/// Keeps an element of an overlay canvas on the screen point of a scene transform. Without a target
/// at its first placement it removes itself.
class UILink2DToTransform final : public ViewDependent {
public:
    /// After the cameras, some of which also move in their after-update.
    static constexpr int kExecutionOrder = 100;

    platform::Transform* TransformTarget() const { return _transformTarget; }
    void SetTransformTarget(platform::Transform* target);
    platform::Transform* TransformUITarget() const { return _transformUITarget; }
    void SetTransformUITarget(platform::Transform* element);
    Vector3 OffsetWorld() const { return _offsetWorld; }
    void SetOffsetWorld(Vector3 offset) { _offsetWorld = offset; }
    /// In pixels.
    Vector3 OffsetScreen() const { return _offsetScreen; }
    void SetOffsetScreen(Vector3 offset) { _offsetScreen = offset; }
    bool ResetCameraProjectionMatrix() const { return _bResetCameraProjectionMatrix; }
    void SetResetCameraProjectionMatrix(bool reset) { _bResetCameraProjectionMatrix = reset; }
    bool DisableWhenBehindCamera() const { return _disableWhenBehindCamera; }
    void SetDisableWhenBehindCamera(bool disable) { _disableWhenBehindCamera = disable; }

    /// In pixels, with z the distance in front of the camera; zero when either is missing.
    /// `resetProjection` passes over a projection that was assigned to the camera.
    static Vector3 GetScreenPosition(platform::Camera* camera, const platform::Transform* target,
                                     Vector3 offsetWorld, bool resetProjection);

    void Initialize();
    void UpdateUI();

    void AfterUpdate() override { UpdateUI(); }

    static void Describe(platform::TypeBuilder<UILink2DToTransform>& type);

private:
    Ref<platform::Transform> _transformUITarget;
    Ref<platform::Transform> _transformTarget;
    Vector3 _offsetWorld;
    Vector3 _offsetScreen;
    bool _bResetCameraProjectionMatrix = false;
    bool _disableWhenBehindCamera = true;
    bool _initialized = false;
};

}
