#pragma once

#include "core/event/ArgumentEvents.h"
#include "rendering/capture/ScreenshotTaker.h"

namespace orvanta {

/// Handlers that adjust the rendering camera, for wiring to a taker's camera set-up.
class ScreenshotTakerCameraSetup final : public platform::Component {
public:
    /// These two take from the request's camera, when that is another one.
    void CopyFrom(ScreenshotTakerEventData* data);
    void CopyProjectionMatrix(ScreenshotTakerEventData* data);
    /// Takes the flagged settings from the preset.
    void CopySettings(ScreenshotTakerEventData* data);
    void ResetProjectionMatrix(ScreenshotTakerEventData* data);
    void ResetAspect(ScreenshotTakerEventData* data);

    static void Describe(platform::TypeBuilder<ScreenshotTakerCameraSetup>& type);

private:
    Ref<platform::Camera> _preset;
    CameraHelper::ECameraCopyFlags _copyFlags{};
};

/// Splits a capture event into a progress event and a picture event, and always raises both.
class ScreenshotTakerEventDataArgumentsEventWrapper final : public platform::Component {
public:
    void HandleEvent(ScreenshotTakerEventData* data);

    static void Describe(
        platform::TypeBuilder<ScreenshotTakerEventDataArgumentsEventWrapper>& type);

private:
    FloatArgumentEvent _onProgress;
    Texture2DArgumentEvent _onResult;
};

}
