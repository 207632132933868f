/*
 * Keeps a component's camera in step with the main camera controller, by subscribing to its
 * changes and passing them through a virtual handler that subclasses extend.
 */
#include "ui/anchored/ViewDependent.h"

#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/render/camera/Camera.h"

namespace orvanta {

bool ViewDependent::Register() {
    CameraManager* manager = CameraManager::Instance();
    if (!manager) {
        return false;
    }
    manager->MainCameraControllerChanged.AddOnce(this, &ViewDependent::HandleCameraChanged);
    // The event tells only of later changes, so the present controller is handed over once
    // directly.
    HandleCameraChanged(CameraManager::CurrentCameraController());
    return true;
}

void ViewDependent::Unregister() {
    if (CameraManager* manager = CameraManager::InstanceQuery()) {
        manager->MainCameraControllerChanged.Remove(this, &ViewDependent::HandleCameraChanged);
    }
}

void ViewDependent::HandleCameraChanged(CameraController* controller) {
    _camera = controller ? controller->Camera() : nullptr;
}

}
