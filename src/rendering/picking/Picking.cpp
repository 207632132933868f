#include "rendering/picking/Picking.h"

#include "core/graphics/CameraHelper.h"
#include "platform/window/Screen.h"

namespace orvanta {

using namespace platform;

Shared<RenderTexture> Picking::MakeTarget(float downsample) {
    return MakeShared<RenderTexture>(
        TargetDescription{.width = TruncateToInt(Screen::Width() * downsample),
                          .height = TruncateToInt(Screen::Height() * downsample),
                          .depthBits = CameraHelper::kDepthBits,
                          .conversion = ColorConversion::Linear});
}

Vector2Int Picking::PixelAt(Vector2 screenPosition, float downsample, const RenderTexture& target,
                            bool flipped) {
    const int x = Clamp(TruncateToInt(screenPosition.x * downsample), 0, target.Width() - 1);
    const int y = Clamp(TruncateToInt(screenPosition.y * downsample), 0, target.Height() - 1);
    return {x, flipped ? target.Height() - y : y};
}

void Picking::Aim(Camera& helper, const Camera& asking, int addLayers, int subtractLayers,
                  Color background, RenderTexture* target) {
    CameraHelper::CopyCameraSettings(asking, helper);
    helper.SetCullingMask((asking.CullingMask() & ~subtractLayers) | addLayers);
    helper.SetClearMode(ClearMode::SolidColor);
    helper.SetBackgroundColor(background);
    helper.SetAllowHdr(false);
    helper.SetTarget(target);
}

void Picking::Read(RenderTexture* target, Vector2Int corner, Texture2D& block) {
    const Shared<RenderTexture> active = Graphics::ActiveTarget();
    Graphics::SetActiveTarget(target);
    block.ReadPixels(Rect::FromMinMax(corner, Vector2(corner) + block.Size()));
    Graphics::SetActiveTarget(active);
}

}
