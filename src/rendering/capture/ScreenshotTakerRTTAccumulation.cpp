/*
 * Builds one picture as the weighted sum of several renders, each through a projection moved by a
 * different sub-pixel shift, which smooths edges. PreRender borrows a colour target and a
 * floating-point sum, with a second sum when alpha is rendered. Each call of Render then draws one
 * sample and adds it to the sums, and PostRender joins the alpha, reads the picture back and
 * returns the targets. Both cameras draw into the same colour target, so one camera's image has to
 * be added to its sum before the other camera draws.
 */
#include "rendering/capture/ScreenshotTakerRTTAccumulation.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"
#include "rendering/antialiasing/Jittering.h"

namespace orvanta {

using namespace platform;
using AccumulationInfo = ScreenshotTakerInfoRTTAccumulation;

float ScreenshotTakerRTTAccumulation::GetHaltonValue(int index, int radix) {
    return Jittering::Halton(index, radix);
}

bool ScreenshotTakerRTTAccumulation::Accepts(const Info& info) const {
    return dynamic_cast<const AccumulationInfo*>(&info) != nullptr;
}

ScreenshotTakerRTT::Targets ScreenshotTakerRTTAccumulation::PreRender(const Info& info) {
    Targets targets{.color = ColorTargetFor(info)};
    if (targets.color) {
        targets.accumulation = InitializeRendering(info);
    }
    // RendersAlpha needs the copy material as well as the alpha camera. Without either, the second
    // target stays null and Render leaves the alpha pass out.
    if (targets.accumulation && RendersAlpha(info)) {
        targets.second = InitializeRendering(info);
    }
    // Past the content budget, whatever was borrowed goes back and nothing is drawn.
    if (!targets.accumulation || (RendersAlpha(info) && !targets.second)) {
        for (RenderTexture* target : {targets.color, targets.second, targets.accumulation}) {
            RenderTexture::Return(target);
        }
        return {};
    }
    return targets;
}

std::size_t ScreenshotTakerRTTAccumulation::TargetBytes(const Info& info) const {
    // Four channels of 32-bit floats, for the picture and for its alpha; the picture is read
    // back from the first.
    constexpr std::size_t kAccumulationBytes = 16;
    const std::size_t accumulation = PixelsOf(info) * kAccumulationBytes;
    // Each sum costs 16 bytes a pixel, so a 1000 by 1000 picture needs 16,000,000 bytes for one
    // and twice that with an alpha camera. The alpha camera alone decides here, because
    // RendersAlpha is not const; without the copy material the second sum is counted but not
    // borrowed.
    return PixelsOf(info) * (ColorPixelBytes(info) + kDepthBytes) +
           PictureBytes(info, kAccumulationBytes) +
           (info.CameraRenderAlpha() ? 2 : 1) * accumulation + JoinedAlphaBytes(info);
}

std::optional<int> ScreenshotTakerRTTAccumulation::SampleCount(const Info& info) const {
    // The unchecked cast relies on Accepts having admitted the request. SetProjection gets its
    // info from the same kind of cast in Render.
    return static_cast<const AccumulationInfo&>(info).JitterSamples();
}

void ScreenshotTakerRTTAccumulation::Render(const Info& info, const Targets& targets, int samples) {
    // Equal weights keep the brightness: with 8 samples each adds 0.125, and eight of them make 1.
    // So `samples` must be positive and stay the same throughout a capture.
    const float weight = 1.0f / samples;
    // Done once for both cameras, so that colour and alpha share a shift and the sequence moves on
    // by one per sample, not per camera.
    SetProjection(static_cast<const AccumulationInfo&>(info));
    RenderSample(info.CameraRender(), targets.color, targets.accumulation, weight);
    if (targets.second) {
        RenderSample(info.CameraRenderAlpha(), targets.color, targets.second, weight);
    }
}

Shared<Texture2D> ScreenshotTakerRTTAccumulation::PostRender(const Info& info,
                                                             const Targets& targets) {
    // The alpha has to be joined first, as only the accumulation target is read back.
    CopyAlpha(targets.accumulation, targets.second);
    const Shared<Texture2D> picture = CameraHelper::ResolveRenderingData(
        *targets.accumulation, info.RenderTextureResolveFlags(), MaterialUnpremultiply());
    for (RenderTexture* target : {targets.color, targets.second, targets.accumulation}) {
        RenderTexture::Return(target);
    }
    return picture;
}

Shared<RenderTexture> ScreenshotTakerRTTAccumulation::InitializeRendering(const Info& info) {
    // Float channels keep small contributions. At 100 samples an 8-bit value of 40 adds 0.4 of a
    // step, which whole steps would lose.
    const Shared<RenderTexture> sum = RenderTexture::Borrow(
        {info.RenderWidth(), info.RenderHeight(), 0, TargetFormat::RgbaFloat});
    if (!sum) {
        return nullptr;
    }
    // RenderSample only adds to this target, so it has to start at zero; anything left in it would
    // show in the final picture.
    if (Material* clear = MaterialClearColor()) {
        clear->SetMainColor(Color::Clear());
        Graphics::Blit(nullptr, sum, clear);
    } else {
        Log::Error(
            "[ScreenshotTakerRTTAccumulation.InitializeRendering] MaterialClearColor is null");
    }
    return sum;
}

Vector2 ScreenshotTakerRTTAccumulation::NextShift() {
    constexpr int kLongestSequence = 1024;
    const int index = _iSampleIndex % kLongestSequence;
    // The wrap follows `_iSampleCount`, not the samples of one capture: with a count of 100, a
    // first capture of 30 samples uses 0 to 29 and the next one starts at 30. A count of 1 or less
    // repeats index 0.
    _iSampleIndex = _iSampleIndex + 1 >= _iSampleCount ? 0 : _iSampleIndex + 1;
    // Different bases spread the points over the pixel. The same base for both axes would put them
    // all on its diagonal.
    return {GetHaltonValue(index, 2), GetHaltonValue(index, 3)};
}

void ScreenshotTakerRTTAccumulation::SetProjection(const AccumulationInfo& info) {
    Camera* camera = info.CameraRender();
    if (!camera) {
        return;
    }
    const Vector2 size(info.RenderWidth(), info.RenderHeight());
    // Comes before the matrices, which are built from this camera.
    camera->SetAspect(size.x / size.y);
    const Matrix4 plain = CameraHelper::GetPerspectiveMatrix(*camera, Vector2(0));
    // Dividing by the size turns pixels into a fraction of the picture: with a multiplier of 1,
    // half a pixel at a width of 1000 is 0.0005.
    const Matrix4 shifted =
        CameraHelper::GetPerspectiveMatrix(*camera, NextShift() * info.JitterMultiplier() / size);
    // The alpha camera takes the render camera's matrices too, so that the two images line up
    // pixel for pixel.
    for (Camera* each : CamerasOf(info)) {
        each->SetNonJitteredProjectionMatrix(plain);
        each->SetProjectionMatrix(shifted);
    }
}

void ScreenshotTakerRTTAccumulation::RenderSample(Camera* camera, RenderTexture* color,
                                                  RenderTexture* sum, float weight) {
    Material* add = MaterialBlendAdd();
    if (!camera || !color || !sum || !add) {
        Log::Error("[ScreenshotTakerRTTAccumulation.RenderSample] invalid parameters");
        return;
    }
    // The camera keeps the target: without one it would draw over the screen between samples.
    camera->SetTarget(color);
    StoreProjectionMatrix(camera);
    camera->Render();
    add->SetFloat("_Factor", weight);
    Graphics::Blit(color, sum, add);
}

void ScreenshotTakerRTTAccumulation::Describe(TypeBuilder<ScreenshotTakerRTTAccumulation>& type) {
    using Self = ScreenshotTakerRTTAccumulation;
    type.Base<ScreenshotTakerRTT>()
        .Field("_info", &Self::_info)
        .Field("_shaderBlendAdd", &Self::_shaderBlendAdd)
        .Field("_shaderClearColor", &Self::_shaderClearColor)
        .Field("_iSampleCount", &Self::_iSampleCount);
}

}
