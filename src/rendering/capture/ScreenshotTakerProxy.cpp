#include "rendering/capture/ScreenshotTakerProxy.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using Self = ScreenshotTakerProxy;

namespace {

constexpr char kTargetField[] = "_screenshotTakerInstance";

}

ScreenshotTaker* ScreenshotTakerProxy::GetScreenshotTaker() {
    if (!_screenshotTaker) {
        SetScreenshotTaker(_screenshotTakerInstance);
    }
    return _screenshotTaker;
}

void ScreenshotTakerProxy::SetScreenshotTaker(ScreenshotTaker* taker) {
    if (taker != _screenshotTaker) {
        Unregister(std::exchange(_screenshotTaker, taker));
        Register(taker);
    }
}

ScreenshotTaker::Request ScreenshotTakerProxy::GetInfoCopy() {
    const ForwardingScope forwarding(_forwarding, *this, "ScreenshotTakerProxy.GetInfoCopy",
                                     kTargetField);
    return forwarding && GetScreenshotTaker() ? _screenshotTaker->GetInfoCopy() : nullptr;
}

void ScreenshotTakerProxy::TakeScreenshot(platform::Camera* camera) {
    const ForwardingScope forwarding(_forwarding, *this, "ScreenshotTakerProxy.TakeScreenshot",
                                     kTargetField);
    if (forwarding && GetScreenshotTaker()) {
        _screenshotTaker->TakeScreenshot(camera);
    }
}

void ScreenshotTakerProxy::TakeScreenshotAsync(platform::Camera* camera) {
    const ForwardingScope forwarding(_forwarding, *this, "ScreenshotTakerProxy.TakeScreenshotAsync",
                                     kTargetField);
    if (forwarding && GetScreenshotTaker()) {
        _screenshotTaker->TakeScreenshotAsync(camera);
    }
}

void ScreenshotTakerProxy::Register(const ScreenshotTaker* taker) {
    if (const Listeners events = taker ? taker->Callbacks() : nullptr) {
        events->OnCaptureBegin().AddOnce(this, &Self::HandleOnCaptureBegin);
        events->OnCameraSetup().AddOnce(this, &Self::HandleOnCameraSetup);
        events->OnCaptureProgress().AddOnce(this, &Self::HandleOnCaptureProgress);
        events->OnCaptureDone().AddOnce(this, &Self::HandleOnCaptureDone);
    }
}

void ScreenshotTakerProxy::Unregister(const ScreenshotTaker* taker) {
    if (const Listeners events = taker ? taker->Callbacks() : nullptr) {
        platform::StopListening(this, events->OnCaptureBegin(), events->OnCameraSetup(),
                                events->OnCaptureProgress(), events->OnCaptureDone());
    }
}

void ScreenshotTakerProxy::Describe(platform::TypeBuilder<Self>& type) {
    type.Base<ScreenshotTaker>()
        .Field(kTargetField, &Self::_screenshotTakerInstance)
        .Property("ScreenshotTaker", &Self::GetScreenshotTaker, &Self::SetScreenshotTaker);
}

}
