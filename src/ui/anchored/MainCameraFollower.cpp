/*
 * Keeps a pointer to the main camera up to date by listening to the camera manager, from Register
 * until Unregister.
 */
#include "ui/anchored/MainCameraFollower.h"

#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/render/camera/Camera.h"

namespace orvanta {

bool MainCameraFollower::Register() {
    CameraManager* manager = CameraManager::Instance();
    if (!manager) {
        return false;
    }
    manager->MainCameraControllerChanged.AddOnce(this, &MainCameraFollower::HandleCameraChanged);
    // The current controller is handled at once, so the camera is known without waiting for a
    // change.
    HandleCameraChanged(manager->CameraControllerMain());
    return true;
}

// Leaves _camera as it was.
void MainCameraFollower::Unregister() {
    if (CameraManager* manager = CameraManager::InstanceQuery()) {
        manager->MainCameraControllerChanged.Remove(this, &MainCameraFollower::HandleCameraChanged);
    }
}

void MainCameraFollower::HandleCameraChanged(CameraController* controller) {
    _camera = controller ? controller->Camera() : nullptr;
}

}
