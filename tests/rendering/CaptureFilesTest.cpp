/*
 * Takes one shot per format through the taker, the event wrapper and the disk writer, then decodes
 * the written file and checks its size and which way up it is.
 */
#include "content_framework/diagnostics/Texture2DDiskWriter.h"
#include "platform/render/texture/Texture2D.h"
#include "rendering/EffectTest.h"
#include "rendering/capture/ScreenshotTaker.h"

namespace orvanta {
namespace {

using CaptureFiles = EffectTest;

TEST_F(CaptureFiles, DecodeAgainTheRightWayUpInEveryFormat) {
    for (const std::string format : {"PNG", "JPG", "EXR"}) {
        SCOPED_TRACE(format);
        // The quad is 10 high around y 5, so its lower edge lies at eye level: blue fills the
        // upper half of the picture and black the lower.
        Show(
            Shape("Sky", "#0000ff", R"("position": [0, 5, 3], "scale": 10)"),
            R"("ScreenshotTakerScreenCapture": {"_callbacks": {"_onCaptureDone": [{"call": "HandleEvent"}]}},
                "ScreenshotTakerEventDataArgumentsEventWrapper": {"_onResult": [{"call": "WriteTexture2D"}]},
                "Texture2DDiskWriter": {"_outputSettings": {"_format": ")" +
                format + "\"}}");
        Recorder written(Get<Texture2DDiskWriter>("Eye").TextureWritten());
        Get<ScreenshotTaker>("Eye").TakeScreenshotAsync(&Eye());
        Step(3);

        const std::string path = written.values.at(0).FilePath.value();
        const auto picture = platform::Texture2D::Decode(platform::ReadFile(path).value(), path);
        EXPECT_EQ(picture->Width(), kWidth);
        // Pixel rows count from the bottom, and the tolerance leaves room for the loss in JPG.
        EXPECT_THAT(picture->Pixel(10, kHeight - 10), IsColor(kBlue, 0.03f));
        EXPECT_THAT(picture->Pixel(10, 10), IsColor(Color::Black(), 0.03f));
    }
}

}
}
