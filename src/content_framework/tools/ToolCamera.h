#pragma once

#include "content_framework/tools/Tool.h"
#include "platform/base/Ref.h"

namespace orvanta {

class CameraController;

/// While it is active, exactly the main camera controller takes user input. There is one of these
/// in the loaded scenes.
class ToolCamera final : public Tool {
public:
    void RegisterCameraManager();
    void UnregisterCameraManager();
    void HandleCameraControllerChanged(CameraController* controller);

    static void Describe(platform::TypeBuilder<ToolCamera>& type);

private:
    bool InitializeOverride() override;
    void SetActiveOverride(bool value) override;

    bool _setKeepAcrossSceneLoads = true;
    bool _destroyIfNotUnique = true;
    Ref<CameraController> _cameraControllerCurrent;
    bool _refused = false;
};

}
