#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"

namespace orvanta {

class CameraController;
class CameraInputSensitivity;

/// Tells whether the main camera has a sensitivity profile. Losing the camera changes nothing.
class UISettingsNoProfile final : public platform::Component {
public:
    BoolArgumentEvent& ProfileChanged() { return _profileChanged; }

    /// The first write counts as a change.
    void SetInputProfile(CameraInputSensitivity* profile);
    void SetCameraControllerCurrent(CameraController* controller);

    void HandleCameraControllerChanged(CameraController* controller) {
        SetCameraControllerCurrent(controller);
    }
    void HandleCameraControllerInputSensitivityChanged(platform::Object* sender,
                                                       CameraInputSensitivity* profile);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UISettingsNoProfile>& type);

private:
    BoolArgumentEvent _profileChanged;
    Ref<CameraController> _currentCC;
    Ref<CameraInputSensitivity> _currentProfile;
    bool _valueCheck = false;
};

}
