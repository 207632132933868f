#pragma once

#include "core/values/ForwardingGuard.h"
#include "rendering/capture/ScreenshotTaker.h"

namespace orvanta {

/// Stands in for another taker, whose events it raises again as its own. A call that comes back to
/// it through the takers it stands in for, while it passes that call on to the same taker, is
/// refused; another call in the meantime, such as one that a taker's activation makes, is passed
/// on.
class ScreenshotTakerProxy final : public ScreenshotTaker {
public:
    /// Falls back to the one from scene data.
    ScreenshotTaker* GetScreenshotTaker();
    void SetScreenshotTaker(ScreenshotTaker* taker);

    Request GetInfoCopy() override;
    void TakeScreenshot(platform::Camera* camera) override;
    void TakeScreenshotAsync(platform::Camera* camera) override;
    Shared<platform::Texture2D> TakeScreenshot(Request, Listeners) override {
        FailNotImplemented();
    }
    Routine TakeScreenshotAsync(Request, Listeners, Result) override { FailNotImplemented(); }

    static void Describe(platform::TypeBuilder<ScreenshotTakerProxy>& type);

private:
    /// One kind of call that the proxy passes on, with the takers that it is being passed to.
    struct Forwarding {
        ForwardingGuard guard;
        std::vector<const ScreenshotTaker*> into;
    };
    class PassingOn;

    void Register(const ScreenshotTaker* taker);
    void Unregister(const ScreenshotTaker* taker);

    void HandleOnCaptureBegin(ScreenshotTakerEventData* data) {
        InvokeOnCaptureBegin(data, Callbacks());
    }
    void HandleOnCameraSetup(ScreenshotTakerEventData* data) {
        InvokeOnCameraSetup(data, Callbacks());
    }
    void HandleOnCaptureProgress(ScreenshotTakerEventData* data) {
        InvokeOnCaptureProgress(data, Callbacks());
    }
    void HandleOnCaptureDone(ScreenshotTakerEventData* data) {
        InvokeOnCaptureDone(data, Callbacks());
    }

    Ref<ScreenshotTaker> _screenshotTakerInstance;
    Ref<ScreenshotTaker> _screenshotTaker;
    Forwarding _infoCopy;
    Forwarding _screenshot;
    Forwarding _screenshotAsync;
};

}
