#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class CameraController;
class CameraInputSensitivity;

/// Base of the settings UI that edits the sensitivity profile which the main camera is using.
class SensitivityProfileFollower : public platform::Component {
public:
    /// For both, the first write counts as a change.
    CameraController* CameraControllerCurrent() const { return _ccCurrent; }
    void SetCameraControllerCurrent(CameraController* controller);
    CameraInputSensitivity* InputProfileCurrent() const { return _inputProfileCurrent; }
    void SetInputProfileCurrent(CameraInputSensitivity* profile);

    void Removed() override;

    static void Describe(platform::TypeBuilder<SensitivityProfileFollower>& type);

protected:
    void FollowMainController();
    /// Takes the new controller's profile, or none.
    void HandleControllerReplaced();
    virtual void HandleProfileReplaced(CameraInputSensitivity* previous) = 0;

private:
    void HandleCameraControllerInputSensitivityChanged(platform::Object* sender,
                                                       CameraInputSensitivity* profile);

    Ref<CameraController> _ccCurrent;
    Ref<CameraInputSensitivity> _inputProfileCurrent;
    // Until the first write, any value counts as a change.
    bool _cameraControllerSetCheck = false;
    bool _inputProfileCurrentSetCheck = false;
};

}
