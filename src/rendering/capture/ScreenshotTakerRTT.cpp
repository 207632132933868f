#include "rendering/capture/ScreenshotTakerRTT.h"

#include "core/graphics/CameraMatrixStore.h"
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
    ~Capture() { PutCamerasAway(); }

    /// Whether there is anything to draw with, and into.
    bool Renders() const { return _info.CameraRender() != nullptr && !_refused; }

    void Begin() { InvokeOnCaptureBegin(_telling.Data(), Callbacks()); }

    void SetUp() {
        _camerasInUse = true;
        PrepareCamera(_info);
        InvokeOnCameraSetup(_telling.Data(), Callbacks());
        PrepareCameraAlpha(_info);
        PostPrepareCamera(_info);
        if (!Renders()) {
            return;
        }
        _targets = _taker.PreRender(_info);
        // The content budget may refuse the targets, with its error: the capture gives no picture.
        if (!_targets.color) {
            _refused = true;
            return;
        }
        for (Camera* camera : CamerasOf(_info)) {
            camera->SetTarget(_targets.color);
        }
    }

    void Render() { _taker.Render(_info, _targets); }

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
        PutCamerasAway();
        _telling.Done(picture);
        return picture;
    }

private:
    const Listeners& Callbacks() const { return _telling.Callbacks(); }

    void PutCamerasAway() {
        if (std::exchange(_camerasInUse, false)) {
            PostCamera(_info);
        }
    }

    ScreenshotTakerRTT& _taker;
    const Info& _info;
    Telling _telling;
    Targets _targets;
    bool _camerasInUse = false;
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
    for (int left = capture.Renders() ? SampleCount(*info).value_or(1) : 0; left > 0; --left) {
        capture.Render();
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
    Capture capture(*this, request, callbacks);
    co_await WaitFrames(info->DelayFramesBeforeBegin());
    capture.Begin();
    co_await WaitFrames(info->DelayFramesAfterBegin());
    capture.SetUp();
    co_await WaitFrames(info->DelayFramesAfterCameraSetup());

    const std::optional<int> samples = SampleCount(*info);
    for (int sample = 0; capture.Renders() && sample < samples.value_or(1); ++sample) {
        capture.Render();
        if (samples) {
            capture.Report(static_cast<float>(sample) / *samples);
            co_await NextFrame();
        }
    }
    const Shared<Texture2D> picture = capture.Finish();
    if (result) {
        result->Texture = picture;
    }
}

void ScreenshotTakerRTT::PrepareCamera(const Camera* source, Camera* target) {
    if (!source || !target) {
        return;
    }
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
        PrepareCamera(info.CameraRender(), alpha);
        alpha->SetClearMode(ClearMode::SolidColor);
        alpha->SetBackgroundColor(Color::Clear());
    }
}

void ScreenshotTakerRTT::PostPrepareCamera(const Info& info) {
    std::ranges::for_each(CamerasOf(info), StoreProjectionMatrix);
}

void ScreenshotTakerRTT::StoreProjectionMatrix(const Camera* camera) {
    if (auto* store = camera ? camera->Owner().GetComponent<CameraMatrixStore>() : nullptr) {
        store->Store();
    }
}

void ScreenshotTakerRTT::PostCamera(const Info& info) {
    for (Camera* camera : CamerasOf(info)) {
        camera->SetTarget(nullptr);
        camera->SetEnabled(false);
        camera->Owner().SetActive(false);
    }
}

std::vector<Camera*> ScreenshotTakerRTT::CamerasOf(const Info& info) {
    std::vector<Camera*> cameras{info.CameraRender(), info.CameraRenderAlpha()};
    std::erase(cameras, nullptr);
    return cameras;
}

void ScreenshotTakerRTT::CopyAlpha(RenderTexture* color, RenderTexture* alpha) {
    if (!alpha) {
        return;
    }
    Material* material = MaterialCopyAlpha();
    if (!material || !material->HasProperty("_AlphaTex")) {
        Log::Error("[ScreenshotTakerRTT.CopyAlpha] MaterialCopyAlpha {}",
                   material ? "has no property _AlphaTex" : "is null");
        return;
    }
    const TemporaryTarget joined({color->Width(), color->Height(), 0, TargetFormat::RgbaFloat});
    material->SetTexture("_AlphaTex", alpha);
    Graphics::Blit(color, joined, material);
    Graphics::Blit(joined, color);
}

Shared<RenderTexture> ScreenshotTakerRTT::InitializeSingleFrameRenderTexture(int width, int height,
                                                                             bool hdr) {
    return RenderTexture::Borrow(
        {width, height, CameraHelper::kDepthBits, RenderTexture::DefaultFormat(hdr)});
}

Shared<RenderTexture> ScreenshotTakerRTT::ColorTargetFor(const Info& info) {
    return InitializeSingleFrameRenderTexture(info.RenderWidth(), info.RenderHeight(),
                                              CameraHelper::CameraIsHDR(info.CameraRender()));
}

Material* ScreenshotTakerRTT::Made(Shared<Material>& material, Shader* shader) {
    if (!material && shader) {
        material = MakeShared<Material>(shader);
    }
    return material;
}

const ScreenshotTakerRTT::Info* ScreenshotTakerRTT::Checked(const Request& request) const {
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
