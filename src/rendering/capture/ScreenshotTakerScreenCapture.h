#pragma once

#include "rendering/capture/ScreenshotTaker.h"

namespace orvanta {

/// Takes the finished screen with its UI, which is only possible at the end of a frame. A relative
/// size of 2 or more enlarges it by that whole factor.
class ScreenshotTakerScreenCapture final : public ScreenshotTaker {
public:
    using ScreenshotTaker::TakeScreenshot;
    using ScreenshotTaker::TakeScreenshotAsync;

    Request GetInfoCopy() override { return std::make_shared<ScreenshotTakerInfo>(_info); }
    /// Raises the events and warns, but gives no picture.
    Shared<platform::Texture2D> TakeScreenshot(Request info, Listeners callbacks) override;
    Routine TakeScreenshotAsync(Request info, Listeners callbacks, Result result) override;

    static void Describe(platform::TypeBuilder<ScreenshotTakerScreenCapture>& type);

private:
    ScreenshotTakerInfo _info;
};

}
