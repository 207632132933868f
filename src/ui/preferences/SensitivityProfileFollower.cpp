/*
 * Keeps a settings component attached to the camera controller that the manager names as main, and
 * through it to that controller's sensitivity profile. A new controller runs down one chain:
 * SetCameraControllerCurrent moves the subscription, HandleControllerReplaced reads the profile,
 * and SetInputProfileCurrent stores it and calls the derived class's HandleProfileReplaced. A new
 * profile on the same controller enters at the last step.
 */
#include "ui/preferences/SensitivityProfileFollower.h"

#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

namespace {

using Self = SensitivityProfileFollower;

/// A handle whose object has been destroyed still differs from null.
template <class T>
bool Holds(const Ref<T>& handle, const T* object) {
    // A null object matches only an empty handle, so clearing a handle to a destroyed object goes
    // through as a change.
    return object ? handle == object : handle.IsEmpty();
}

}

void Self::FollowMainController() {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->MainCameraControllerChanged.AddOnce(this, &Self::SetCameraControllerCurrent);
        SetCameraControllerCurrent(manager->CameraControllerMain());
    }
}

void Self::SetCameraControllerCurrent(CameraController* controller) {
    if (std::exchange(_cameraControllerSetCheck, true) && Holds(_ccCurrent, controller)) {
        return;
    }
    if (_ccCurrent) {
        _ccCurrent->_onCameraInputSensitivityChanged.RemoveAll(this);
    }
    _ccCurrent = controller;
    if (controller) {
        controller->_onCameraInputSensitivityChanged.Add(
            this, &Self::HandleCameraControllerInputSensitivityChanged);
    }
    HandleControllerReplaced();
}

void Self::HandleControllerReplaced() {
    SetInputProfileCurrent(_ccCurrent ? _ccCurrent->InputSensitivityProfile() : nullptr);
}

void Self::SetInputProfileCurrent(CameraInputSensitivity* profile) {
    if (std::exchange(_inputProfileCurrentSetCheck, true) && Holds(_inputProfileCurrent, profile)) {
        return;
    }
    // std::exchange stores the new profile before the call, so the override finds it in
    // InputProfileCurrent() and gets the old one as its argument.
    HandleProfileReplaced(std::exchange(_inputProfileCurrent, profile));
}

void Self::HandleCameraControllerInputSensitivityChanged(platform::Object*,
                                                         CameraInputSensitivity* profile) {
    SetInputProfileCurrent(profile);
}

void Self::Removed() {
    if (CameraManager* manager = CameraManager::InstanceQuery()) {
        manager->MainCameraControllerChanged.RemoveAll(this);
    }
    // Also clears the profile, so that the derived class can let go of it in
    // HandleProfileReplaced.
    SetCameraControllerCurrent(nullptr);
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    type.Property("CameraControllerCurrent", &Self::CameraControllerCurrent,
                  &Self::SetCameraControllerCurrent)
        .Property("InputProfileCurrent", &Self::InputProfileCurrent, &Self::SetInputProfileCurrent);
}

}
