/*
 * Follows the main camera controller and raises an event with true or false for whether it has an
 * input sensitivity profile. The manager's event replaces the controller, and the controller's
 * event re-reads the profile; both paths end in SetInputProfile, which drops repeats.
 */
#include "ui/preferences/UISettingsNoProfile.h"

#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using Self = UISettingsNoProfile;

void Self::SetInputProfile(CameraInputSensitivity* profile) {
    // The exchange sets the flag and returns its old value. On a new component the profile is null
    // already, so without the flag a first write of null would look like a repeat and listeners
    // would never hear false.
    if (std::exchange(_valueCheck, true) && _currentProfile.Get() == profile) {
        return;
    }
    _currentProfile = profile;
    _profileChanged.Raise(profile != nullptr);
}

void Self::SetCameraControllerCurrent(CameraController* controller) {
    if (_currentCC.Get() == controller) {
        return;
    }
    // The old controller must be left before _currentCC is overwritten, or its events would go on
    // arriving here.
    if (_currentCC) {
        _currentCC->_onCameraInputSensitivityChanged.Remove(
            this, &Self::HandleCameraControllerInputSensitivityChanged);
    }
    _currentCC = controller;
    if (controller) {
        controller->_onCameraInputSensitivityChanged.Add(
            this, &Self::HandleCameraControllerInputSensitivityChanged);
        SetInputProfile(controller->InputSensitivityProfile());
    }
}

void Self::HandleCameraControllerInputSensitivityChanged(platform::Object*,
                                                         CameraInputSensitivity*) {
    // The profile is read from the controller being followed; the event's own arguments are not
    // used.
    SetInputProfile(_currentCC ? _currentCC->InputSensitivityProfile() : nullptr);
}

void Self::FirstUpdate() {
    SetCameraControllerCurrent(nullptr);
    // Gives listeners a definite false even if no camera manager exists. A main camera with a
    // profile then raises true right after.
    SetInputProfile(nullptr);
    if (CameraManager* manager = CameraManager::InstanceQuery()) {
        manager->MainCameraControllerChanged.AddOnce(this, &Self::HandleCameraControllerChanged);
        SetCameraControllerCurrent(manager->CameraControllerMain());
    }
}

void Self::Removed() {
    if (CameraManager* manager = CameraManager::InstanceQuery()) {
        manager->MainCameraControllerChanged.Remove(this, &Self::HandleCameraControllerChanged);
    }
    // Passing null drops the controller subscription without raising ProfileChanged.
    SetCameraControllerCurrent(nullptr);
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    type.Field("ProfileChanged", &Self::_profileChanged)
        .Handler("InputProfile", &Self::SetInputProfile)
        .Handler("CameraControllerCurrent", &Self::SetCameraControllerCurrent)
        .Handler("HandleCameraControllerChanged", &Self::HandleCameraControllerChanged);
}

}
