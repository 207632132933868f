#pragma once

#include "platform/ui/canvas/Canvas.h"
#include "rendering/capture/ScreenshotTaker.h"

namespace orvanta {

/// Gets the overlay canvases into a rendered capture. Wire `IncludeScreenSpaceUI` to the camera
/// set-up and `RevertItems` to the end.
class ScreenshotTakerRenderScreenSpaceUI final : public platform::Component {
public:
    struct ScreenshotTakerRenderScreenSpaceUIItem {
        Ref<platform::Canvas> Canvas;
        Vector2 ReferenceResolution{0};
    };

    /// First reverts what an earlier call moved, if nothing has reverted it yet.
    void IncludeScreenSpaceUI(ScreenshotTakerEventData* data);
    /// Keeps the list until the next include, so that another revert puts them back again.
    void RevertItems();

    static void Describe(platform::TypeBuilder<ScreenshotTakerRenderScreenSpaceUI>& type);

private:
    /// Between the near (0) and the far plane (1).
    float _fPlaneDistance = 0.01f;
    std::vector<ScreenshotTakerRenderScreenSpaceUIItem> _items;
    /// Whether the items are off the screen since the last include.
    bool _moved = false;
};

}
