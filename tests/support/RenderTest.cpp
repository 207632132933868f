/*
 * Reads drawn pixels back, matches colours within a tolerance and keeps pictures as PNG files. The
 * KeepPicture overloads for the screen and for a render target first read the pixels, then hand
 * them to the overload that takes a picture, which alone looks at the environment variable.
 * Reading depends on the active target that Graphics holds: Pixel leaves it at null, while the
 * render target overload puts the earlier one back.
 */
#include "support/RenderTest.h"

#include "platform/render/texture/PictureCodec.h"
#include "platform/window/Screen.h"

namespace orvanta {

using platform::Graphics;
using platform::Screen;

RenderTest::RenderTest(RegisterTypes registerTypes) : RuntimeTest(registerTypes) {
    Screen::SetResolution(kWidth, kHeight);
}

Color RenderTest::Pixel(int x, int y) {
    Graphics::SetActiveTarget(nullptr);
    // The rectangle covers one pixel: (80, 60) reads up to (81, 61), so the result has its only
    // pixel at (0, 0).
    return Graphics::ReadPixels(Rect::FromMinMax({x, y}, {x + 1, y + 1})).Pixel(0, 0);
}

Color RenderTest::CenterPixel() {
    return Pixel(Screen::Width() / 2, Screen::Height() / 2);
}

void RenderTest::KeepPicture(std::string_view name) {
    KeepPicture(name, Graphics::CaptureScreen());
}

void RenderTest::KeepPicture(std::string_view name, const platform::Picture& picture) {
    if (const char* folder = std::getenv("ORVANTA_TEST_PICTURES")) {
        platform::WriteFileAtomically(fmt::format("{}/{}.png", folder, name),
                                      platform::PictureCodec::EncodePng(picture));
    }
}

void RenderTest::KeepPicture(std::string_view name, platform::RenderTexture& target) {
    const Shared<platform::RenderTexture> active = Graphics::ActiveTarget();
    Graphics::SetActiveTarget(&target);
    KeepPicture(name, Graphics::ReadPixels(Rect::FromMinMax(Vector2(0), target.Size())));
    Graphics::SetActiveTarget(active);
}

// Alpha is not compared, though PrintTo shows it.
testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    return testing::AllOf(
        testing::Field("r", &Color::r, testing::FloatNear(expected.r, tolerance)),
        testing::Field("g", &Color::g, testing::FloatNear(expected.g, tolerance)),
        testing::Field("b", &Color::b, testing::FloatNear(expected.b, tolerance)));
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}
