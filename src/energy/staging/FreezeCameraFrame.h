#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Camera;
class Image;
}

class ScreenshotTaker;
struct ScreenshotTakerEventData;
struct UpdateLogicStepResult;

/// Shows a still picture in place of the main camera while an update is being installed.
class FreezeCameraFrame final : public platform::Component {
public:
    static platform::Camera* RenderCamera();

    void HandleUpdateStep(const UpdateLogicStepResult& stepResult);
    /// Without a taker the camera stays on.
    void Freeze();
    void Unfreeze();

    static void Describe(platform::TypeBuilder<FreezeCameraFrame>& type);

private:
    void HandleScreenshotTaken(const ScreenshotTakerEventData* data);

    Ref<ScreenshotTaker> _screenshotTaker;
    Ref<platform::Image> _image;
    Ref<platform::SceneObject> _canvas;
    std::optional<bool> _isFrozen;
};

}
