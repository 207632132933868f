/*
 * Keeps scene components matched to the main camera controller when that controller or the screen
 * resolution changes. The base class subscribes to both events on its first update and lets go on
 * removal. One follower reapplies the perspective offset, and the other fits a background quad to
 * the view at the far plane. The quad can also watch the far plane and field of view each frame,
 * and is enabled only for that.
 */
#include "input_camera/staging/MainCameraFollowers.h"

#include "core/components/ComponentHelper.h"
#include "core/lifecycle/ScreenManager.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void MainCameraFollower::FirstUpdate() {
    CameraManager* cameras = CameraManager::Instance();
    ScreenManager* screen = ScreenManager::Instance();
    if (!cameras || !screen) {
        // Without both managers there is nothing to follow, so the component removes itself before
        // it has subscribed to anything.
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
        return;
    }
    cameras->MainCameraControllerChanged.Add(
        this, &MainCameraFollower::HandleMainCameraControllerChanged);
    screen->ResolutionChanged().Add(this, &MainCameraFollower::HandleResolutionChanged);
    // The events report only later changes, so the present controller is fetched and the handler
    // called once by hand.
    _cameraController = cameras->CameraControllerMain();
    HandleResolutionChanged();
}

void MainCameraFollower::Removed() {
    if (CameraManager* cameras = CameraManager::InstanceQuery()) {
        cameras->MainCameraControllerChanged.RemoveAll(this);
    }
    if (ScreenManager* screen = ScreenManager::InstanceQuery()) {
        screen->ResolutionChanged().RemoveAll(this);
    }
}

void CustomProjectionMatrixResolutionChangeHandler::HandleResolutionChanged() {
    if (_cameraController) {
        _cameraController->ApplyPerspectiveOffsetValues();
    }
}

void CustomProjectionMatrixResolutionChangeHandler::HandleMainCameraControllerChanged(
    CameraController* controller) {
    // The screen may have changed while this controller was switched off.
    _cameraController = controller;
    HandleResolutionChanged();
}

void CameraBackgroundQuad::SetMonitorFarClipChange(bool monitor) {
    _monitorFarClipChange = monitor;
    EnableIfMonitoring();
}

void CameraBackgroundQuad::SetMonitorFoVChange(bool monitor) {
    _monitorFoVChange = monitor;
    EnableIfMonitoring();
}

void CameraBackgroundQuad::Refresh() {
    // A controller found here is kept, so later calls do not look for the current one again.
    if (!_cameraController) {
        _cameraController = CameraManager::CurrentCameraController();
    }
    const platform::Camera* camera = _cameraController ? _cameraController->Camera() : nullptr;
    if (!camera || !_transformBackgroundQuad) {
        return;
    }
    const float farClip = camera->FarClip();
    // The values are recorded only once a camera and a quad exist. Until then Update still sees a
    // difference and tries again.
    _farClipLast = farClip;
    _fovLast = _cameraController->FieldOfView();

    // In a shifted view, either corner may be the one further from the axis.
    const auto reach = [&](float corner) {
        // The viewport corner is taken at the far plane and brought into camera space, where its
        // absolute x and y are its distances from the view axis.
        return glm::abs(platform::MultiplyPoint(
            camera->ViewMatrix(), camera->ViewportToWorldPoint({corner, corner, farClip})));
    };
    // The quad is centred on the axis, so the larger distance decides. Corners at x = -3 and x = 5
    // give a half width of 5, and a quad 10 wide covers both.
    const Vector3 half = glm::max(reach(0.0f), reach(1.0f));
    // The projection may not have been fitted to a new aspect ratio yet.
    const Matrix4 projection = camera->ProjectionMatrix();
    // This compares the camera's aspect ratio with the one built into the projection. A ratio of 2
    // against a projection made for 1.6 widens the quad by 1.25; the lower bound of 1 keeps it
    // from being narrowed.
    const float widening = std::max(camera->Aspect() * projection[0][0] / projection[1][1], 1.0f);
    // The multiplier moves the quad but does not resize it. At a far plane of 1000 and a
    // multiplier of 0.99 it sits at 990, where a perspective view is slightly smaller than the
    // quad.
    _transformBackgroundQuad->SetLocalPosition({0.0f, 0.0f, farClip * _distanceFarClipMultiplier});
    _transformBackgroundQuad->SetLocalScale({2.0f * half.x * widening, 2.0f * half.y, 1.0f});
}

void CameraBackgroundQuad::FirstUpdate() {
    MainCameraFollower::FirstUpdate();
    // Fields set through their registration bypass the setters, so the enabled state is settled
    // here.
    EnableIfMonitoring();
}

void CameraBackgroundQuad::Update() {
    // Exact comparison is enough, since the last values are plain copies and not results of a
    // calculation.
    if (_cameraController &&
        ((_monitorFarClipChange && _cameraController->FarClipPlane() != _farClipLast) ||
         (_monitorFoVChange && _cameraController->FieldOfView() != _fovLast))) {
        Refresh();
    }
}

void CameraBackgroundQuad::EnableIfMonitoring() {
    // Disabling stops the checks in Update, while Refresh can still be called directly.
    SetEnabled(_monitorFarClipChange || _monitorFoVChange);
}

void CameraBackgroundQuad::Describe(platform::TypeBuilder<CameraBackgroundQuad>& type) {
    type.Field("_transformBackgroundQuad", &CameraBackgroundQuad::_transformBackgroundQuad)
        .Field("_distanceFarClipMultiplier", &CameraBackgroundQuad::_distanceFarClipMultiplier)
        .Field("_monitorFarClipChange", &CameraBackgroundQuad::_monitorFarClipChange)
        .Field("_monitorFoVChange", &CameraBackgroundQuad::_monitorFoVChange)
        .Property("MonitorFarClipChange", &CameraBackgroundQuad::MonitorFarClipChange,
                  &CameraBackgroundQuad::SetMonitorFarClipChange)
        .Property("MonitorFoVChange", &CameraBackgroundQuad::MonitorFoVChange,
                  &CameraBackgroundQuad::SetMonitorFoVChange)
        .Handler("Refresh", &CameraBackgroundQuad::Refresh);
}

}
