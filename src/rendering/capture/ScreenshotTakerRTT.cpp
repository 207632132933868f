/*
 * Renders a request's view through a separate render camera, and an optional alpha camera, into a
 * target and turns that into a picture. Both forms of TakeScreenshot check the request and then
 * drive a Capture through Begin, SetUp, Render and Finish in that order; one does so within a
 * single call, the other spreads the steps over frames. Capture owns the targets and the state of
 * the cameras, while the taker's PreRender, Render and PostRender do the drawing. A refusal along
 * the way is remembered, so the later steps draw nothing but the done event still comes, without a
 * picture.
 */
#include "rendering/capture/ScreenshotTakerRTT.h"

#include "core/graphics/CameraMatrixStore.h"
#include "platform/base/HeldBytes.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"

namespace orvanta {

using namespace platform;

/// The steps that both forms of capture share. A capture that is broken off still puts its cameras
/// away. Without a render camera nothing is drawn, and the capture gives no picture: a target from
/// the pool would hold whatever was drawn into it last.
class ScreenshotTakerRTT::Capture {
public:
    // The cast relies on Checked having accepted the request. _info refers into it, so the caller
    // must keep the request alive longer than this object, as both forms do with their by-value
    // parameter.
    Capture(ScreenshotTakerRTT& taker, const Request& request, Listeners callbacks)
        : _taker(taker),
          _info(static_cast<const Info&>(*request)),
          _telling(taker, _info.CameraRender(), request, std::move(callbacks)) {
        if (!_info.CameraRender()) {
            Log::Error(
                "[ScreenshotTakerRTT.TakeScreenshot] {}: the request has no render camera "
                "(_cameraRender), so the capture gives no picture",
                taker.ToString());
        }
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    // Runs before the members are destroyed, so the cameras are already off when an unfinished
    // Telling queues its failed end.
    ~Capture() { PutCamerasAway(); }

    /// Whether there is anything to draw with, and into.
    bool Renders() const { return _info.CameraRender() != nullptr && !_refused; }

    void Begin() { InvokeOnCaptureBegin(_telling.Data(), Callbacks()); }

    void SetUp() {
        // Set before the first camera is touched, so that an exception from a listener still gets
        // them put away.
        _camerasInUse = true;
        // The order matters: listeners adjust the prepared render camera, the alpha camera then
        // copies the adjusted one, and the projection matrices are stored last, as they will be
        // used.
        PrepareCamera(_info);
        InvokeOnCameraSetup(_telling.Data(), Callbacks());
        PrepareCameraAlpha(_info);
        PostPrepareCamera(_info);
        if (!Renders()) {
            return;
        }
        // Checked before PreRender, so that a capture too large for the budget allocates no
        // targets.
        if (const std::size_t bytes = _taker.TargetBytes(_info); !ContentBytes::Fits(bytes)) {
            Log::Error(
                "[ScreenshotTakerRTT.TakeScreenshot] {}: the targets of a {} x {} capture would "
                "take {}, more than content may hold ({} in all), so it gives no picture",
                _taker.ToString(), _info.RenderWidth(), _info.RenderHeight(), DescribeBytes(bytes),
                DescribeBytes(ContentBytes::Budget()));
            _refused = true;
            return;
        }
        try {
            _targets = _taker.PreRender(_info);
        } catch (const Refused&) {
            // Its error names what was refused.
            _refused = true;
        } catch (const std::exception& error) {
            Log::Error(
                "[ScreenshotTakerRTT.TakeScreenshot] {}: the targets of a {} x {} capture could "
                "not be made ({}), so it gives no picture",
                _taker.ToString(), _info.RenderWidth(), _info.RenderHeight(), error.what());
            _refused = true;
        }
        // A target that the budget refuses may come as none.
        _refused = _refused || !_targets.color;
        if (_refused) {
            // Lets go of the other targets when only the colour one is missing.
            _targets = {};
            return;
        }
        // Comes after the preparation, which clears each camera's target.
        for (Camera* camera : CamerasOf(_info)) {
            camera->SetTarget(_targets.color);
        }
    }

    void Render(int samples) {
        if (!Renders()) {
            return;
        }
        try {
            // samples is the total for the capture, not the number of this one. Exceptions other
            // than Refused go on to the caller, and the destructor then cleans up.
            _taker.Render(_info, _targets, samples);
        } catch (const Refused&) {
            // Its error names what was refused, and the capture gives no picture.
            _refused = true;
        }
    }

    void Report(float progress) {
        _telling.Data()->Progress = progress;
        InvokeOnCaptureProgress(_telling.Data(), Callbacks());
    }

    Shared<Texture2D> Finish() {
        Shared<Texture2D> picture;
        try {
            picture = Renders() ? _taker.PostRender(_info, _targets) : nullptr;
        } catch (const Refused&) {
            // The content budget refused the picture, with its error.
        }
        // Done before the event, so that a listener that sets the same cameras up for another
        // capture does not have them switched off afterwards.
        PutCamerasAway();
        _telling.Done(picture);
        return picture;
    }

private:
    const Listeners& Callbacks() const { return _telling.Callbacks(); }

    void PutCamerasAway() {
        // The exchange lets Finish and the destructor both call this while the cameras are put
        // away once.
        if (std::exchange(_camerasInUse, false)) {
            PostCamera(_info);
        }
    }

    ScreenshotTakerRTT& _taker;
    const Info& _info;
    Telling _telling;
    Targets _targets;
    bool _camerasInUse = false;
    /// Set when the targets were refused: the capture ends without a picture.
    bool _refused = false;
};

Shared<Texture2D> ScreenshotTakerRTT::TakeScreenshot(Request request, Listeners callbacks) {
    const Info* info = Checked(request);
    if (!info) {
        return nullptr;
    }
    Capture capture(*this, request, callbacks);
    capture.Begin();
    capture.SetUp();
    // Asked only when something will be drawn, because SamplesAtOnce logs an error when it lowers
    // the count.
    const int samples = capture.Renders() ? SamplesAtOnce(*info) : 0;
    for (int left = samples; left > 0; --left) {
        // Each call is told how many samples are really rendered, which may be fewer than the
        // request asks for.
        capture.Render(samples);
    }
    return capture.Finish();
}

Routine ScreenshotTakerRTT::TakeScreenshotAsync(Request request, Listeners callbacks,
                                                Result result) {
    const Info* info = Checked(request);
    if (!info) {
        co_return;
    }
    // A single shot gives the time scale back even when it did not freeze it; the accumulation
    // only what it froze.
    const TimeFreeze freeze(info->FreezeTime(), !SampleCount(*info));
    // Declared after the freeze and so destroyed before it: time is held until the cameras are
    // away and the telling has ended, also when the routine is stopped during a wait.
    Capture capture(*this, request, callbacks);
    co_await WaitFrames(info->DelayFramesBeforeBegin());
    capture.Begin();
    co_await WaitFrames(info->DelayFramesAfterBegin());
    capture.SetUp();
    co_await WaitFrames(info->DelayFramesAfterCameraSetup());

    // Counted after the waits and the listeners, which may have changed the request.
    const std::optional<int> samples = SampleCount(*info);
    // No count means a single shot: one render, with neither a progress event nor a wait after it.
    for (int sample = 0; capture.Renders() && sample < samples.value_or(1); ++sample) {
        capture.Render(samples.value_or(1));
        if (samples) {
            // The sample's index is reported, so 16 samples give 0, 0.0625 and so on up to 0.9375,
            // and not 1.
            capture.Report(static_cast<float>(sample) / *samples);
            co_await NextFrame();
        }
    }
    const Shared<Texture2D> picture = capture.Finish();
    // Filled in after Finish, so the done event's listeners run before the result holds the
    // picture.
    if (result) {
        result->Texture = picture;
    }
}

int ScreenshotTakerRTT::SamplesAtOnce(const Info& info) const {
    const std::optional<int> samples = SampleCount(info);
    if (!samples) {
        return 1;
    }
    // Each sample renders the whole picture, so within one call the samples are bounded by the
    // pixels they draw in all: a 1920 x 1080 picture takes 16 of them, and a larger one fewer.
    // The capture over frames takes one a frame and renders them all.
    constexpr std::int64_t kMostPixelsAtOnce = std::int64_t{1920} * 1080 * 16;
    // At least 4, since RenderSize gives no side below 2, so the division below is defined. For
    // 3840 x 2160 it allows 33177600 / 8294400 = 4 samples; at 16384 x 16384 the quotient is 0 and
    // the clamp makes it 1.
    const std::int64_t pixels = std::int64_t{info.RenderWidth()} * info.RenderHeight();
    const int most =
        static_cast<int>(std::clamp<std::int64_t>(kMostPixelsAtOnce / pixels, 1, 1 << 20));
    if (*samples <= most) {
        return *samples;
    }
    Log::Error(
        "[ScreenshotTakerRTT.TakeScreenshot] {}: {} samples of {} x {} are more than one call "
        "renders; it renders {}, and a capture over frames renders them all",
        ToString(), *samples, info.RenderWidth(), info.RenderHeight(), most);
    return most;
}

void ScreenshotTakerRTT::PrepareCamera(const Camera* source, Camera* target) {
    if (!source || !target) {
        return;
    }
    // Copied first, so that the target and the switches set below hold whatever the copy brings.
    // The target is cleared before the camera is switched on.
    CameraHelper::CopyCameraSettings(*source, *target);
    target->SetTarget(nullptr);
    target->SetEnabled(true);
    target->Owner().SetActive(true);
}

void ScreenshotTakerRTT::PrepareCamera(const Info& info) {
    for (Camera* camera : CamerasOf(info)) {
        PrepareCamera(info.Camera(), camera);
    }
}

void ScreenshotTakerRTT::PrepareCameraAlpha(const Info& info) {
    if (Camera* alpha = info.CameraRenderAlpha()) {
        // Copies the render camera, not the wanted one, to take over what listeners changed. The
        // clear settings follow, as the copy could overwrite them; a transparent background leaves
        // alpha only where something was drawn.
        PrepareCamera(info.CameraRender(), alpha);
        alpha->SetClearMode(ClearMode::SolidColor);
        alpha->SetBackgroundColor(Color::Clear());
    }
}

void ScreenshotTakerRTT::PostPrepareCamera(const Info& info) {
    std::ranges::for_each(CamerasOf(info), StoreProjectionMatrix);
}

void ScreenshotTakerRTT::StoreProjectionMatrix(const Camera* camera) {
    // The store is optional: a camera without one is passed over.
    if (auto* store = camera ? camera->Owner().GetComponent<CameraMatrixStore>() : nullptr) {
        store->Store();
    }
}

void ScreenshotTakerRTT::PostCamera(const Info& info) {
    // Switches the cameras and their objects off whatever their state was before the capture.
    for (Camera* camera : CamerasOf(info)) {
        camera->SetTarget(nullptr);
        camera->SetEnabled(false);
        camera->Owner().SetActive(false);
    }
}

std::vector<Camera*> ScreenshotTakerRTT::CamerasOf(const Info& info) {
    // Either camera may be missing. With only an alpha camera the list still holds it, so it is
    // prepared and put away although nothing is rendered.
    std::vector<Camera*> cameras{info.CameraRender(), info.CameraRenderAlpha()};
    std::erase(cameras, nullptr);
    return cameras;
}

void ScreenshotTakerRTT::CopyAlpha(RenderTexture* color, RenderTexture* alpha) {
    if (!alpha) {
        return;
    }
    Material* material = MaterialCopyAlpha();
    // A missing material leaves the colour target as it is and lets the capture go on, unlike a
    // refused target below.
    if (!material || !material->HasProperty("_AlphaTex")) {
        Log::Error("[ScreenshotTakerRTT.CopyAlpha] MaterialCopyAlpha {}",
                   material ? "has no property _AlphaTex" : "is null");
        return;
    }
    const TemporaryTarget joined({color->Width(), color->Height(), 0, TargetFormat::RgbaFloat});
    if (!joined) {
        // Its error names what was refused; a picture without its alpha would be a wrong one.
        throw Refused();
    }
    material->SetTexture("_AlphaTex", alpha);
    // Goes through a second target because a blit cannot reliably read the texture it writes to;
    // the joined image is then copied back.
    Graphics::Blit(color, joined, material);
    Graphics::Blit(joined, color);
}

Shared<RenderTexture> ScreenshotTakerRTT::InitializeSingleFrameRenderTexture(int width, int height,
                                                                             bool hdr) {
    return RenderTexture::Borrow(
        {width, height, CameraHelper::kDepthBits, RenderTexture::DefaultFormat(hdr)});
}

std::size_t ScreenshotTakerRTT::PixelsOf(const Info& info) {
    // Widened before multiplying, and kept wide for the byte counts: 16384 x 16384 pixels of 16
    // bytes are 4294967296 bytes, just past 32 bits.
    return static_cast<std::size_t>(info.RenderWidth()) *
           static_cast<std::size_t>(info.RenderHeight());
}

std::size_t ScreenshotTakerRTT::ColorPixelBytes(const Info& info) {
    // Has to agree with the format that ColorTargetFor picks, which depends on the same HDR test.
    // At 1920 x 1080 the colour target counts as 8294400 bytes, or 16588800 with HDR.
    return CameraHelper::CameraIsHDR(info.CameraRender()) ? 8 : 4;
}

std::size_t ScreenshotTakerRTT::PictureBytes(const Info& info, std::size_t pixelBytes) {
    return CameraHelper::ResolveBytes(PixelsOf(info), pixelBytes, info.RenderTextureResolveFlags());
}

std::size_t ScreenshotTakerRTT::JoinedAlphaBytes(const Info& info) {
    // Four channels of 32-bit floats.
    return info.CameraRenderAlpha() ? PixelsOf(info) * 16 : 0;
}

std::size_t ScreenshotTakerRTT::TargetBytes(const Info& info) const {
    // The picture is added because Finish makes it while the targets are still held.
    return PixelsOf(info) * (ColorPixelBytes(info) + kDepthBytes) +
           PictureBytes(info, ColorPixelBytes(info));
}

Shared<RenderTexture> ScreenshotTakerRTT::ColorTargetFor(const Info& info) {
    return InitializeSingleFrameRenderTexture(info.RenderWidth(), info.RenderHeight(),
                                              CameraHelper::CameraIsHDR(info.CameraRender()));
}

Material* ScreenshotTakerRTT::Made(Shared<Material>& material, Shader* shader) {
    // Made at first use and kept, even if a later call passes another shader. Without a shader the
    // result stays null, which callers have to expect.
    if (!material && shader) {
        material = MakeShared<Material>(shader);
    }
    return material;
}

const ScreenshotTakerRTT::Info* ScreenshotTakerRTT::Checked(const Request& request) const {
    // A null request and one of another type both come out as null. Accepts is asked last, so it
    // sees only requests that are valid.
    const auto* info = dynamic_cast<const Info*>(request.get());
    return info && info->Validate() && Accepts(*info) ? info : nullptr;
}

void ScreenshotTakerRTT::Describe(TypeBuilder<ScreenshotTakerRTT>& type) {
    using Self = ScreenshotTakerRTT;
    type.Base<ScreenshotTaker>()
        .Field("_shaderUnpremultiply", &Self::_shaderUnpremultiply)
        .Field("_shaderCopyAlpha", &Self::_shaderCopyAlpha);
}

}
