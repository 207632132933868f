#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class CanvasScaler;
}

/// Lets a web page set a canvas's reference resolution. Outside a browser there is no such page,
/// so it removes itself before its first frame.
class WebGLCanvasScale final : public platform::Component {
public:
    /// Takes a text such as "1280x720", and ignores any other.
    void ResolutionChanged(const std::string& resolution);

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<WebGLCanvasScale>& type);

private:
    Ref<platform::CanvasScaler> _canvasScaler;
    Event<> _onScaleChanged;
};

/// Tells a web page that the app wants to quit; outside a browser that is nobody.
class WebGLNotifyBrowser final : public platform::Component {
public:
    void QuitRequest() {}

    static void Describe(platform::TypeBuilder<WebGLNotifyBrowser>& type);

private:
    int _iApplicationReadyFrameDelay = 0;
};

}
