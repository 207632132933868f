/*
 * Hands overlay canvases to the capturing camera, since an overlay is drawn straight onto the
 * screen and no camera would render it, and puts them back afterwards. The list of items links the
 * two halves: the include records each canvas with its scaler's resolution, and the revert
 * restores from it.
 */
#include "rendering/capture/ScreenshotTakerRenderScreenSpaceUI.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/window/Screen.h"

namespace orvanta {

using namespace platform;

void ScreenshotTakerRenderScreenSpaceUI::IncludeScreenSpaceUI(ScreenshotTakerEventData* data) {
    if (!data || !data->Camera || !data->Info) {
        return;
    }
    // A capture that ended without its revert would leave these canvases off the screen for good,
    // as they are no longer overlays that this include finds.
    if (_moved) {
        RevertItems();
    }
    _items.clear();
    _moved = true;
    Camera& camera = *data->Camera;
    // Screen size over picture size: a 1920 by 1080 screen and a 3840 by 2160 picture give 0.5,
    // which turns a reference resolution of 800 by 600 into 400 by 300.
    const Vector2 factor = Vector2(Screen::Width(), Screen::Height()) /
                           Vector2(data->Info->RenderWidth(), data->Info->RenderHeight());
    for (Canvas* canvas : FindComponents<Canvas>()) {
        if (canvas->Mode() != CanvasMode::Overlay) {
            continue;
        }
        canvas->SetMode(CanvasMode::Camera);
        canvas->SetCamera(&camera);
        // With near 0.3, far 1000 and a setting of 0.01 the distance is 10.297. Settings outside 0
        // to 1 are not clamped and land beyond the planes.
        canvas->SetPlaneDistance(
            LerpUnclamped(camera.NearClip(), camera.FarClip(), _fPlaneDistance));
        _items.push_back({canvas});
        if (auto* scaler = canvas->Owner().GetComponent<CanvasScaler>()) {
            // Saved before it is scaled, as the revert writes this value back.
            _items.back().ReferenceResolution = scaler->ReferenceResolution();
            scaler->SetReferenceResolution(scaler->ReferenceResolution() * factor);
        }
        data->Info->SetDelayFramesAfterCameraSetup(1);
    }
}

void ScreenshotTakerRenderScreenSpaceUI::RevertItems() {
    _moved = false;
    for (const auto& [canvas, resolution] : _items) {
        // The list outlives the include, so a canvas may be gone by now.
        if (!canvas) {
            continue;
        }
        canvas->SetMode(CanvasMode::Overlay);
        canvas->SetCamera(nullptr);
        if (auto* scaler = canvas->Owner().GetComponent<CanvasScaler>()) {
            scaler->SetReferenceResolution(resolution);
        }
    }
}

void ScreenshotTakerRenderScreenSpaceUI::Describe(
    TypeBuilder<ScreenshotTakerRenderScreenSpaceUI>& type) {
    using Self = ScreenshotTakerRenderScreenSpaceUI;
    type.Field("_fPlaneDistance", &Self::_fPlaneDistance)
        .Handler("IncludeScreenSpaceUI", &Self::IncludeScreenSpaceUI)
        .Handler("RevertItems", &Self::RevertItems);
}

}
