/*
 * Makes one render target of a requested size and replaces it when the size changes. Both
 * resolution overloads end in the width and height one, which bounds the size, keeps a held target
 * that already fits, and otherwise discards the old target, makes the new one and raises the
 * created event. Clearing stands apart from this and works on whatever target it is passed.
 */
#include "rendering/effects/RenderTextureFromResolution.h"

#include "core/graphics/GraphicsHelper.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"

namespace orvanta {

using namespace platform;

namespace {

constexpr int kSmallestScaledSize = 2;

// The switch-off value _0 falls through to 0 bits, as would anything other than _16 and _24.
int DepthBits(RenderTextureFromResolution::RenderTextureDepth depth) {
    using enum RenderTextureFromResolution::RenderTextureDepth;
    if (depth == _16) {
        return 16;
    }
    return depth == _24 ? 24 : 0;
}

}

void RenderTextureFromResolution::CreateRenderTexture(Resolution resolution) {
    const auto scaled = [this](int size) {
        // At a scale of 0.5, 1920 by 1080 gives 960 by 540. At scale 0 both sides are raised to
        // the smallest size, so this path does not run into the test for sizes of zero or less.
        return std::max(TruncateToInt(size * _fTextureScale), kSmallestScaledSize);
    };
    CreateRenderTexture(scaled(resolution.width), scaled(resolution.height));
}

void RenderTextureFromResolution::CreateRenderTexture(const ResolutionExtended& resolution) {
    CreateRenderTexture(resolution.Resolution());
}

void RenderTextureFromResolution::CreateRenderTexture(int width, int height) {
    // Returning here leaves a target made earlier in place and raises nothing.
    if (width <= 0 || height <= 0 || !_onRenderTextureCreated) {
        return;
    }
    // One bound for both sides, so that a target too large keeps its shape, and the size compared
    // is the size it is made at.
    if (const int longer = std::max(width, height); longer > Picture::kMaxSize) {
        const double scale = static_cast<double>(Picture::kMaxSize) / longer;
        // Were the bound 4096, a request for 8192 by 2048 would be made at 4096 by 1024. The floor
        // of 1 is for very thin targets, whose short side would otherwise truncate to 0.
        width = std::max(TruncateToInt(width * scale), 1);
        height = std::max(TruncateToInt(height * scale), 1);
    }
    // Only the size is compared, so a change of the depth or format settings does not by itself
    // lead to a new target.
    if (_rt && _rt->Width() == width && _rt->Height() == height) {
        return;
    }
    // Listeners hear of the old target's end before the new one is announced. On the first call
    // there is no old target and nothing is raised.
    DiscardRenderTexture(_rt);
    const ColorConversion automatic = GraphicsHelper::GraphicsColorSpaceIsLinear()
                                          ? ColorConversion::Linear
                                          : ColorConversion::Srgb;
    _rt = MakeShared<RenderTexture>(
        TargetDescription{.width = width,
                          .height = height,
                          .depthBits = DepthBits(_depthBufferFormat),
                          .format = _format,
                          .conversion = _bAutoFormat ? automatic : _readWriteMode});
    // Raised after _rt is set, so a listener that asks for the same size again stops at the size
    // test instead of making another target.
    _onRenderTextureCreated->Raise(_rt);
}

void RenderTextureFromResolution::DiscardRenderTexture(RenderTexture* target) {
    // Announced once destroyed; the handle kept here lets listeners still compare the pointer.
    if (const Shared<RenderTexture> held = target) {
        target->Destroy();
        if (_onRenderTextureDestroyed) {
            _onRenderTextureDestroyed->Raise(target);
        }
    }
}

void RenderTextureFromResolution::ClearRenderTexture(RenderTexture* target, Color clearColor) {
    if (!target) {
        return;
    }
    // Clearing needs the target to be the active one. The one active before is held meanwhile and
    // put back, so that later drawing goes where it went.
    const Shared<RenderTexture> active = Graphics::ActiveTarget();
    Graphics::SetActiveTarget(target);
    Graphics::Clear(clearColor);
    Graphics::SetActiveTarget(active);
}

void RenderTextureFromResolution::Describe(TypeBuilder<RenderTextureFromResolution>& type) {
    using Self = RenderTextureFromResolution;
    type.Field("_fTextureScale", &Self::_fTextureScale)
        .Range(0, 4)
        .Field("_depthBufferFormat", &Self::_depthBufferFormat)
        .Field("_format", &Self::_format)
        .Field("_bAutoFormat", &Self::_bAutoFormat)
        .Field("_readWriteMode", &Self::_readWriteMode)
        .Field("_onRenderTextureCreated", &Self::_onRenderTextureCreated)
        .Field("_onRenderTextureDestroyed", &Self::_onRenderTextureDestroyed)
        .Handler("CreateRenderTexture", Overload<Resolution>(&Self::CreateRenderTexture))
        .Handler("CreateRenderTexture",
                 Overload<const ResolutionExtended&>(&Self::CreateRenderTexture))
        .Handler("CreateRenderTexture", Overload<int, int>(&Self::CreateRenderTexture))
        .Range(0, 8192)
        .Handler("DiscardRenderTexture", &Self::DiscardRenderTexture)
        .Handler("ClearRenderTexture", Overload<>(&Self::ClearRenderTexture))
        .Handler("ClearRenderTexture", Overload<Color>(&Self::ClearRenderTexture));
}

}
