#pragma once

#include "platform/window/Screen.h"

namespace orvanta {

/// A resolution and whether it fills the display.
class ResolutionExtended {
public:
    ResolutionExtended() = default;
    ResolutionExtended(platform::Resolution resolution, bool fullscreen)
        : _resolution(resolution), _bFullScreen(fullscreen) {}
    ResolutionExtended(int width, int height, bool fullscreen)
        : ResolutionExtended({width, height, 0}, fullscreen) {}

    int Width() const { return _resolution.width; }
    int Height() const { return _resolution.height; }
    bool Fullscreen() const { return _bFullScreen; }
    const platform::Resolution& Resolution() const { return _resolution; }

    bool operator==(const ResolutionExtended&) const = default;

private:
    platform::Resolution _resolution;
    bool _bFullScreen = false;
};

}
