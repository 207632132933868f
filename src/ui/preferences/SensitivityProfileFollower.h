#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class CameraController;
class CameraInputSensitivity;

/// Base of the settings UI that shows the sensitivity profile which the main camera is using.
class SensitivityProfileFollower : public platform::Component {
public:
    CameraController* CameraControllerCurrent() const { return _ccCurrent; }
    void SetCameraControllerCurrent(CameraController* controller);
    CameraInputSensitivity* InputProfileCurrent() const { return _inputProfileCurrent; }
    /// The first write counts as a change.
    void SetInputProfileCurrent(CameraInputSensitivity* profile);

    void Removed() override;

    static void Describe(platform::TypeBuilder<SensitivityProfileFollower>& type);

protected:
    void FollowMainController();
    /// Takes the new controller's profile, or none.
    virtual void HandleControllerReplaced();
    virtual void HandleProfileReplaced(CameraInputSensitivity* previous) = 0;

private:
    void HandleCameraControllerInputSensitivityChanged(platform::Object* sender,
                                                       CameraInputSensitivity* profile);

    Ref<CameraController> _ccCurrent;
    Ref<CameraInputSensitivity> _inputProfileCurrent;
    bool _profileWritten = false;
};

}
