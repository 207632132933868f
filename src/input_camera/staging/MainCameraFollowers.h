#pragma once

#include "input_camera/controller/CameraController.h"

namespace orvanta {

/// Base of components that refit something to the main camera when the screen changes size.
class MainCameraFollower : public platform::Component {
public:
    virtual void HandleResolutionChanged() = 0;
    virtual void HandleMainCameraControllerChanged(CameraController* controller) {
        _cameraController = controller;
    }

    /// Removes the component when the managers cannot be had.
    void FirstUpdate() override;
    void Removed() override;

protected:
    Ref<CameraController> _cameraController;
};

/// A controller's projection is fixed to an aspect ratio; this keeps it in step with the screen.
class CustomProjectionMatrixResolutionChangeHandler final : public MainCameraFollower {
public:
    void HandleResolutionChanged() override;
    void HandleMainCameraControllerChanged(CameraController* controller) override;
};

/// Keeps a quad, a child of the camera, just before the far plane and large enough to fill the
/// view.
class CameraBackgroundQuad final : public MainCameraFollower {
public:
    bool MonitorFarClipChange() const { return _monitorFarClipChange; }
    void SetMonitorFarClipChange(bool monitor);
    bool MonitorFoVChange() const { return _monitorFoVChange; }
    void SetMonitorFoVChange(bool monitor);

    /// Sizes the quad for the view as it is now.
    void Refresh();
    void HandleResolutionChanged() override { Refresh(); }

    void FirstUpdate() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<CameraBackgroundQuad>& type);

private:
    void EnableIfMonitoring();

    Ref<platform::Transform> _transformBackgroundQuad;
    float _distanceFarClipMultiplier = 0.98f;
    bool _monitorFarClipChange = false;
    bool _monitorFoVChange = false;
    std::optional<float> _farClipLast;
    std::optional<float> _fovLast;
};

}
