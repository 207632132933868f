/*
 * Makes the interface toolkit's types known to the registry and ties its work to the stages of a
 * frame. Layout runs at input and again at the layout stage, and pointer events have a stage of
 * their own. Canvases are drawn by two routes that never share one: DrawForCamera runs for a
 * camera whose scene has been drawn, and DrawOverlays takes the canvases that belong to no camera.
 */
#include "platform/ui/ToolkitTypes.h"

#include <algorithm>

#include "platform/gui/GuiFrame.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/gl/PassClock.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Appear.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/Icon.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/MeshEffect.h"
#include "platform/ui/layout/AspectFitter.h"
#include "platform/ui/layout/LayoutGroups.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/Text.h"

namespace orvanta::platform {
namespace {

void ProcessEvents() {
    UiEventSystem::Instance().ProcessInput();
}

void LayOutCanvases() {
    std::ranges::for_each(Canvas::InDrawOrder(), &Canvas::UpdateLayout);
}

void DrawForCamera(Camera* camera) {
    std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    std::erase_if(canvases, [camera](const Canvas* canvas) {
        if (canvas->Mode() == CanvasMode::World) {
            // A world canvas is drawn by every camera whose culling mask has its layer, whereas a
            // camera canvas is drawn by its own camera alone.
            return !HasLayer(camera->CullingMask(), canvas->Owner().Layer());
        }
        return canvas->IsOverlay() || canvas->GetCamera() != camera;
    });
    // Within one sort order the farthest comes first, so that nearer canvases cover it: distances
    // of 10 and 4 become the keys -10 and -4. The sort is stable, so equal keys keep the places
    // that InDrawOrder gave them.
    std::ranges::stable_sort(canvases, {}, [camera](const Canvas* canvas) {
        const float distance =
            canvas->Mode() == CanvasMode::World
                ? camera->WorldToViewportPoint(canvas->GetTransform().Position()).z
                : canvas->PlaneDistance();
        return std::pair(canvas->SortOrder(), -distance);
    });
    for (Canvas* canvas : canvases) {
        canvas->Draw(camera);
    }
}

void DrawOverlays() {
    const PassClock clock("interface");
    Graphics::SetActiveTarget(nullptr);
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        if (canvas->IsOverlay()) {
            // Without a camera, Canvas::Draw maps screen pixels straight to clip space.
            canvas->Draw(nullptr);
        }
    }
}

}

void RegisterToolkitTypes(TypeRegistry& types) {
    types.Add<RectTransform>().Add<Row>().Add<Column>().Add<Grid>().Add<AspectFitter>();
    types.Add<Canvas>().Add<CanvasScaler>().Add<CanvasGroup>().Add<Appear>();
    types.Add<Graphic>().Add<Image>().Add<Icon>().Add<Text>().Add<Font>().Add<DropShadow>();
    types.Add<Selectable>().Add<Button>().Add<Toggle>().Add<ToggleGroup>().Add<Slider>();
    types.Add<Dropdown>().Add<DropdownItem>().Add<InputField>().Add<ScrollView>();

    // Before the updates too, so that they see the sizes that go with a new resolution.
    Runtime::Stage(FrameStage::Input).Add(&LayOutCanvases);
    Runtime::Stage(FrameStage::UiEvents).Add(&ProcessEvents);
    Runtime::Stage(FrameStage::Layout).Add(&LayOutCanvases);
    Runtime::Stage(FrameStage::Overlay).Add(&DrawOverlays);
    Runtime::Stage(FrameStage::ImmediateGui).Add(&GuiFrame::Run);
    Camera::SceneDrawn().Add(&DrawForCamera);
}

}
