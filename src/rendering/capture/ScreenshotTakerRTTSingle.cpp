/*
 * Renders the view once into a colour target, or into a cube that is then flattened to a panorama,
 * and reads the result back as a texture. A single capture borrows its targets in PreRender and
 * gives them back in PostRender. A sequence instead uses one set of targets kept in the fields,
 * made by BeginScreenshotSequence and released by EndScreenshotSequence. The begin must therefore
 * come before the first frame, or Accepts turns the frame down.
 */
#include "rendering/capture/ScreenshotTakerRTTSingle.h"

#include "platform/reflect/TypeBuilder.h"

#include <bit>

namespace orvanta {

using namespace platform;

namespace {

bool IsSequence(const ScreenshotTakerInfo& info) {
    return info.Mode() == EScreenshotTakerMode::Sequence;
}

}

void ScreenshotTakerRTTSingle::BeginScreenshotSequence(const ScreenshotTakerInfo* request) {
    const auto* info = dynamic_cast<const Info*>(request);
    // A request of another type or without a camera leaves a running sequence as it is, since this
    // comes before the old one is ended.
    if (!info || !info->Camera()) {
        return;
    }
    // Gives back the targets of a sequence that was never ended, before the fields are
    // overwritten.
    EndScreenshotSequence(request);
    _rt = CameraHelper::GetRenderTexture(*info->Camera(), info->RenderWidth(), info->RenderHeight(),
                                         true);
    if (info->CameraRenderAlpha()) {
        // Sized from the target that was actually made, not from the request, so that the two
        // match when joined.
        _rtAlpha = InitializeSingleFrameRenderTexture(_rt->Width(), _rt->Height(), false);
    }
    auto [resolve, unpremultiply, read] =
        CameraHelper::GetResolveRenderingData(*_rt, info->RenderTextureResolveFlags());
    _rtResolve = std::move(resolve);
    _rtUnpremultiply = std::move(unpremultiply);
    _tex2DRead = std::move(read);
}

void ScreenshotTakerRTTSingle::EndScreenshotSequence(const ScreenshotTakerInfo*) {
    for (auto* target : {&_rt, &_rtAlpha, &_rtResolve, &_rtUnpremultiply}) {
        // The loop goes over pointers so that the exchange empties the fields themselves. A second
        // end then has no target left to return twice, and Accepts refuses further frames.
        RenderTexture::Return(std::exchange(*target, nullptr));
    }
    // Drops only this taker's share; a caller that still holds the last picture keeps it.
    _tex2DRead = nullptr;
}

bool ScreenshotTakerRTTSingle::Accepts(const Info& info) const {
    return !IsSequence(info) || (_rt && _rtResolve && _tex2DRead);
}

ScreenshotTakerRTT::Targets ScreenshotTakerRTTSingle::PreRender(const Info& info) {
    if (IsSequence(info)) {
        // Nothing is borrowed here, so PostRender must not return these targets either.
        return {_rt, _rtAlpha};
    }
    Targets targets{ColorTargetFor(info)};
    if (!targets.color) {
        return {};
    }
    TargetDescription second = targets.color->Description();
    if (_panorama360Render) {
        // Cube faces are square, and the side is rounded up to a power of two: 1920 by 1080 gives
        // 2048, and 2048 stays 2048.
        second.width = second.height =
            std::bit_ceil<unsigned>(std::max(second.width, second.height));
        second.cube = true;
        targets.second = RenderTexture::Borrow(second);
        if (_panorama360BlackReflectionFix && info.CameraRender()) {
            info.CameraRender()->SetRenderingPath(RenderingPath::Forward);
        }
    } else if (RendersAlpha(info)) {
        targets.second = InitializeSingleFrameRenderTexture(second.width, second.height, false);
    }
    // Past the content budget, the colour goes back and nothing is drawn.
    if ((_panorama360Render || RendersAlpha(info)) && !targets.second) {
        RenderTexture::Return(targets.color);
        return {};
    }
    return targets;
}

std::size_t ScreenshotTakerRTTSingle::TargetBytes(const Info& info) const {
    // A sequence draws into the targets it made at its begin.
    if (IsSequence(info)) {
        return 0;
    }
    const std::size_t color = ScreenshotTakerRTT::TargetBytes(info);
    if (_panorama360Render) {
        // Must round as PreRender does, or the estimate falls short: 1920 by 1080 is counted as
        // six faces of 2048 by 2048, or 25,165,824 pixels.
        const std::size_t side =
            std::bit_ceil<unsigned>(std::max(info.RenderWidth(), info.RenderHeight()));
        return color +
               (ColorPixelBytes(info) + kDepthBytes) * side * side * RenderTexture::kCubeFaces;
    }
    // The alpha camera draws into a target of low range with its depth.
    const std::size_t alpha = info.CameraRenderAlpha() ? PixelsOf(info) * (4 + kDepthBytes) : 0;
    return color + alpha + JoinedAlphaBytes(info);
}

void ScreenshotTakerRTTSingle::Render(const Info& info, const Targets& targets, int) {
    if (!info.CameraRender()) {
        return;
    }
    Camera& camera = *info.CameraRender();
    // Asks the target, not the setting: the second target of a sequence is its alpha image, so its
    // frames render flat even with `_panorama360Render` on.
    if (targets.second && targets.second->Description().cube) {
        camera.RenderToCube(*targets.second);
        targets.second->ConvertToEquirectangular(*targets.color);
        return;
    }
    CameraHelper::RenderCameraToRenderTexture(camera, targets.color);
    if (info.CameraRenderAlpha()) {
        CameraHelper::RenderCameraToRenderTexture(*info.CameraRenderAlpha(), targets.second);
        // Needs both renders finished, and leaves its result in the colour target, the only one
        // that PostRender reads.
        CopyAlpha(targets.color, targets.second);
    }
}

Shared<Texture2D> ScreenshotTakerRTTSingle::PostRender(const Info& info, const Targets& targets) {
    if (IsSequence(info)) {
        CameraHelper::ResolveRenderingData(
            targets.color, {_rtResolve, _rtUnpremultiply, _tex2DRead}, MaterialUnpremultiply());
        // Every frame returns this same texture, so a caller that wants to keep one frame has to
        // copy it before the next.
        return _tex2DRead;
    }
    const Shared<Texture2D> picture = CameraHelper::ResolveRenderingData(
        *targets.color, info.RenderTextureResolveFlags(), MaterialUnpremultiply());
    RenderTexture::Return(targets.second);
    RenderTexture::Return(targets.color);
    return picture;
}

void ScreenshotTakerRTTSingle::Describe(TypeBuilder<ScreenshotTakerRTTSingle>& type) {
    using Self = ScreenshotTakerRTTSingle;
    type.Base<ScreenshotTakerRTT>()
        .Field("_panorama360Render", &Self::_panorama360Render)
        .Field("_panorama360BlackReflectionFix", &Self::_panorama360BlackReflectionFix)
        .Field("_info", &Self::_info);
}

}
