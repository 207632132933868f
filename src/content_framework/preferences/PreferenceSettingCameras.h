#pragma once

#include "content_framework/preferences/DelayedPreferenceSetting.h"
#include "platform/base/Ref.h"

#include <memory>
#include <vector>

namespace orvanta {

class CameraController;
class CameraInputSensitivity;
class PreferenceModuleCamera;

/// Applies the stored sensitivities to a scene's camera controllers, and stores their changes.
class PreferenceSettingCameras final : public DelayedPreferenceSetting {
public:
    void Initialize() override;
    /// Warns of each controller whose values another setting keeps as well.
    void CheckModifySame() const;

    /// Writes a change that is still waiting, and lets go of the controllers.
    void Removed() override;

    static void Describe(platform::TypeBuilder<PreferenceSettingCameras>& type);

private:
    void HandleModuleValuesChanged();
    void HandleCameraInputSensitivityChanged(platform::Object* sender,
                                             CameraInputSensitivity* sensitivity);

    std::vector<Ref<CameraController>> _cameraControllers;
    std::shared_ptr<PreferenceModuleCamera> _module;
    bool _applying = false;
};

}
