/*
 * Copies what is on the screen, enlarged by a whole factor, rather than rendering a camera. This
 * works only as a routine, which waits out the request's delays and then the end of the frame, so
 * that the screen holds a finished image.
 */
#include "rendering/capture/ScreenshotTakerScreenCapture.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"

namespace orvanta {

using namespace platform;

namespace {

Shared<Texture2D> CaptureScreen(float relativeSize) {
    RenderTexture& screen = Graphics::ScreenTarget();
    // Cuts the size down to a whole factor of at least 1: 2.7 gives 2 and 0.5 gives 1. The upper
    // bound keeps the longer side within the largest picture.
    const int factor = std::clamp(TruncateToInt(relativeSize), 1,
                                  Picture::kMaxSize / std::max(screen.Width(), screen.Height()));
    const TemporaryTarget enlarged({screen.Width() * factor, screen.Height() * factor});
    Graphics::Blit(&screen, enlarged);
    const auto picture =
        MakeShared<Texture2D>(enlarged->Width(), enlarged->Height(), PixelFormat::Rgb8);
    picture->ReadPixels(Rect::FromMinMax(Vector2(0), enlarged->Size()));
    // The enlarged target lasts only as long as this function, so it must not stay the active one.
    Graphics::SetActiveTarget(nullptr);
    return picture;
}

}

Shared<Texture2D> ScreenshotTakerScreenCapture::TakeScreenshot(Request info, Listeners callbacks) {
    if (!info || !info->Validate()) {
        return nullptr;
    }
    ScreenshotTakerEventData data{info->Camera(), info};
    InvokeOnCaptureBegin(&data, callbacks);
    InvokeOnCameraSetup(&data, callbacks);
    Log::Warning(
        "[ScreenshotTakerScreenCapture.TakeScreenshot] This function is only available in "
        "async call");
    // Still told, so that listeners that changed something at the set-up can undo it.
    InvokeOnCaptureDone(&data, callbacks);
    return nullptr;
}

Routine ScreenshotTakerScreenCapture::TakeScreenshotAsync(Request info, Listeners callbacks,
                                                          Result result) {
    if (!info || !info->Validate()) {
        co_return;
    }
    Telling telling(*this, info->Camera(), info, callbacks);
    // Lives in the routine's frame, so it holds through all the waits below and ends with the
    // routine.
    const TimeFreeze freeze(info->FreezeTime(), true);
    co_await WaitFrames(info->DelayFramesBeforeBegin());
    InvokeOnCaptureBegin(telling.Data(), callbacks);
    co_await WaitFrames(info->DelayFramesAfterBegin());
    InvokeOnCameraSetup(telling.Data(), callbacks);
    // Read only after the set-up listeners have run, so a delay that one of them sets still
    // counts.
    co_await WaitFrames(info->DelayFramesAfterCameraSetup());
    co_await EndOfFrame();

    const Shared<Texture2D> picture = CaptureScreen(info->RenderSizeRelative());
    telling.Done(picture);
    if (result) {
        result->Texture = picture;
    }
}

void ScreenshotTakerScreenCapture::Describe(TypeBuilder<ScreenshotTakerScreenCapture>& type) {
    type.Base<ScreenshotTaker>().Field("_info", &ScreenshotTakerScreenCapture::_info);
}

}
