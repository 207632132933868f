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

    /// First reverts what an earlier call moved.
    void IncludeScreenSpaceUI(ScreenshotTakerEventData* data);
    void RevertItems();

    static void Describe(platform::TypeBuilder<ScreenshotTakerRenderScreenSpaceUI>& type);

private:
    /// Between the near (0) and the far plane (1).
    float _fPlaneDistance = 0.01f;
    std::vector<ScreenshotTakerRenderScreenSpaceUIItem> _items;
};

}
