/*
 * Replaces the live camera with a still picture while the update step reports UpdateInit, and
 * brings the camera back at the next step with another result. Freeze disables the camera and
 * requests a screenshot; the picture and its canvas appear when the capture reports back to
 * HandleScreenshotTaken. Unfreeze enables the camera and hides the canvas.
 */
#include "energy/staging/FreezeCameraFrame.h"

#include "input_camera/controller/CameraManager.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/window/Screen.h"
#include "rendering/capture/ScreenshotTaker.h"
#include "shell/UpdateLogicStepResult.h"

namespace orvanta {

platform::Camera* FreezeCameraFrame::RenderCamera() {
    return CameraManager::CurrentCamera();
}

void FreezeCameraFrame::HandleUpdateStep(const UpdateLogicStepResult& stepResult) {
    const bool frozen = stepResult.Result == UpdateLogicResult::UpdateInit;
    // Repeated UpdateInit steps take just one picture, because only a change gets past this line.
    // The state starts empty, so the very first step counts as a change and may call Unfreeze.
    if (std::exchange(_isFrozen, frozen) == frozen) {
        return;
    }
    if (frozen) {
        Freeze();
    } else {
        Unfreeze();
    }
}

void FreezeCameraFrame::Freeze() {
    platform::Camera* camera = RenderCamera();
    const ScreenshotTaker::Request request =
        _screenshotTaker ? _screenshotTaker->GetInfoCopy() : nullptr;
    // Tested before the camera is disabled, so that the live view goes on if no picture can be
    // requested.
    if (!camera || !request) {
        return;
    }
    camera->SetEnabled(false);
    request->SetCamera(camera);
    if (request->SizeMode() == EScreenshotSizeMode::Relative) {
        // The picture covers the whole screen, and a camera that fills less keeps its place in it.
        const Vector2 size = Vector2(platform::Screen::Width(), platform::Screen::Height()) *
                             request->RenderSizeRelative();
        // The size is now given in pixels, so the mode has to change with it. On a screen of 1281
        // by 720, a relative size of 0.5 both ways gives 640 by 360, with the half pixel cut off.
        request->SetSizeMode(EScreenshotSizeMode::Fixed);
        request->SetRenderWidth(platform::TruncateToInt(size.x));
        request->SetRenderHeight(platform::TruncateToInt(size.y));
    }
    // Shared ownership lets the callbacks outlive this method if the taker keeps its pointer.
    const auto callbacks = std::make_shared<ScreenshotTakerCallbacks>();
    callbacks->OnCaptureDone().Add(this, &FreezeCameraFrame::HandleScreenshotTaken);
    _screenshotTaker->TakeScreenshot(request, callbacks);
}

void FreezeCameraFrame::HandleScreenshotTaken(const ScreenshotTakerEventData* data) {
    if (_image) {
        _image->SetPicture(data->Tex2DResult);
    }
    // Shown after the new picture is in place, so the canvas does not come up with the previous
    // one.
    if (_canvas) {
        _canvas->SetActive(true);
    }
}

void FreezeCameraFrame::Unfreeze() {
    if (platform::Camera* camera = RenderCamera()) {
        camera->SetEnabled(true);
    }
    if (_canvas) {
        _canvas->SetActive(false);
    }
}

void FreezeCameraFrame::Describe(platform::TypeBuilder<FreezeCameraFrame>& type) {
    type.Field("_screenshotTaker", &FreezeCameraFrame::_screenshotTaker)
        .Field("_image", &FreezeCameraFrame::_image)
        .Field("_canvas", &FreezeCameraFrame::_canvas)
        .Handler("HandleUpdateStep", &FreezeCameraFrame::HandleUpdateStep)
        .Handler("Freeze", &FreezeCameraFrame::Freeze)
        .Handler("Unfreeze", &FreezeCameraFrame::Unfreeze);
}

}
