#pragma once

#include "input_camera/controller/CameraController.h"

namespace orvanta {

/// The place where post effects would be told of a new perspective offset. They need no such reset
/// here, so it says so and removes itself when it is created.
class PostEffectsResetProjectionInterface final : public platform::Component {
public:
    /// The one beside it, unless another was set.
    orvanta::CameraController* CameraController();
    void SetCameraController(orvanta::CameraController* controller);

    void Register(orvanta::CameraController* controller);
    void Unregister(orvanta::CameraController* controller);
    void HandlePerspectiveOffsetChanged(Vector2) { CameraController(); }

    void Created() override;
    void Removed() override { Unregister(CameraController()); }

    static void Describe(platform::TypeBuilder<PostEffectsResetProjectionInterface>& type);

private:
    Ref<orvanta::CameraController> _cameraController;
    bool _autoRegister = true;
};

}
