/*
 * Adjusts a capture's rendering camera from its events, and passes an event's progress and picture
 * on as separate events. The camera handlers find their cameras through two helpers that return
 * null when there is nothing to work on, which makes most handlers do nothing in that case. The
 * adjustments take effect in the order in which the handlers are called, so a copy made after a
 * reset can undo it.
 */
#include "rendering/capture/ScreenshotTakerListeners.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using namespace platform;

namespace {

Camera* RenderingCamera(const ScreenshotTakerEventData* data) {
    return data ? data->Camera.Get() : nullptr;
}

// A camera returned here also means that the data and its rendering camera exist, which is why the
// callers use data->Camera without another test. It is null when the request is absent, names no
// camera, or names the rendering camera itself.
Camera* OtherCamera(const ScreenshotTakerEventData* data) {
    Camera* wanted = RenderingCamera(data) && data->Info ? data->Info->Camera() : nullptr;
    return wanted == RenderingCamera(data) ? nullptr : wanted;
}

}

void ScreenshotTakerCameraSetup::CopyFrom(ScreenshotTakerEventData* data) {
    if (const Camera* wanted = OtherCamera(data)) {
        data->Camera->CopyFrom(*wanted);
    }
}

void ScreenshotTakerCameraSetup::CopyProjectionMatrix(ScreenshotTakerEventData* data) {
    if (const Camera* wanted = OtherCamera(data)) {
        data->Camera->SetProjectionMatrix(wanted->ProjectionMatrix());
    }
}

void ScreenshotTakerCameraSetup::CopySettings(ScreenshotTakerEventData* data) {
    // The event supplies only the camera to change; the source is this component's preset, not the
    // request's camera.
    CameraHelper::CopyCameraSettingsManual(_preset, RenderingCamera(data), _copyFlags);
}

void ScreenshotTakerCameraSetup::ResetProjectionMatrix(ScreenshotTakerEventData* data) {
    if (Camera* camera = RenderingCamera(data)) {
        camera->ResetProjectionMatrix();
    }
}

void ScreenshotTakerCameraSetup::ResetAspect(ScreenshotTakerEventData* data) {
    if (Camera* camera = RenderingCamera(data)) {
        camera->ResetAspect();
    }
}

void ScreenshotTakerCameraSetup::Describe(TypeBuilder<ScreenshotTakerCameraSetup>& type) {
    using Self = ScreenshotTakerCameraSetup;
    type.Field("_preset", &Self::_preset)
        .Field("_copyFlags", &Self::_copyFlags)
        .Handler("CopyFrom", &Self::CopyFrom)
        .Handler("CopyProjectionMatrix", &Self::CopyProjectionMatrix)
        .Handler("CopySettings", &Self::CopySettings)
        .Handler("ResetProjectionMatrix", &Self::ResetProjectionMatrix)
        .Handler("ResetAspect", &Self::ResetAspect);
}

void ScreenshotTakerEventDataArgumentsEventWrapper::HandleEvent(ScreenshotTakerEventData* data) {
    if (data) {
        // Neither value is filtered: before the done event the picture is null, and the progress
        // is the last one reported. After 16 samples of ScreenshotTakerRTT that is 15/16, or
        // 0.9375, and after a single shot it is still 0.
        _onProgress.Raise(data->Progress);
        _onResult.Raise(data->Tex2DResult);
    }
}

void ScreenshotTakerEventDataArgumentsEventWrapper::Describe(
    TypeBuilder<ScreenshotTakerEventDataArgumentsEventWrapper>& type) {
    using Self = ScreenshotTakerEventDataArgumentsEventWrapper;
    type.Field("_onProgress", &Self::_onProgress)
        .Field("_onResult", &Self::_onResult)
        .Handler("HandleEvent", &Self::HandleEvent);
}

}
