#pragma once

namespace orvanta {

/// Where a desktop build would raise its window after an update. The app leaves that to the window
/// manager, so neither operation has an effect.
class WindowService {
public:
    static void FetchWindowHandle() {}
    static void BringToFront() {}
};

}
