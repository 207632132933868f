#pragma once

#include "platform/render/Graphics.h"
#include "platform/window/Window.h"
#include "support/RuntimeTest.h"

namespace orvanta {

/// A runtime with an offscreen graphics context, for tests that read pixels back.
class RenderTest : public RuntimeTest {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    explicit RenderTest(RegisterTypes registerTypes = RegisterPlatformTypes);

    /// The screen as last drawn, in pixels from the bottom left.
    static Color Pixel(int x, int y);
    static Color CenterPixel();

    /// With ORVANTA_TEST_PICTURES naming a folder, writes the screen or a picture there as a PNG.
    static void KeepPicture(std::string_view name);
    static void KeepPicture(std::string_view name, const platform::Picture& picture);
    static void KeepPicture(std::string_view name, platform::RenderTexture& target);

private:
    platform::Window _window{{.offscreen = true}};
};

/// Matches a colour whose red, green and blue are each within the tolerance.
testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.01f);

void PrintTo(const Color& color, std::ostream* out);

}
