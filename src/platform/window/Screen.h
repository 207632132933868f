#pragma once

#include <vector>

namespace orvanta::platform {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
};

/// The area that the app draws to. With a visible window that is the window; otherwise it is
/// 1280 x 720 until `SetResolution` says something else.
class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepTimeout = -2;

    static int Width();
    static int Height();
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    static void SetResolution(int width, int height, bool fullScreen = false);

    /// The mode of the display that shows the app, and all the modes it has, smallest first.
    static Resolution CurrentResolution();
    static std::vector<Resolution> Resolutions();

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    /// Whether automatic rotation may turn to one of the four fixed orientations.
    static bool AutoRotatesTo(ScreenOrientation orientation);
    static void SetAutoRotatesTo(ScreenOrientation orientation, bool allowed);

    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);
};

}
