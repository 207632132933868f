#pragma once

#include "platform/render/material/Material.h"
#include "rendering/capture/ScreenshotTaker.h"

namespace orvanta {

/// Captures by rendering a camera of its own into a target of any size. That camera's object is
/// active only during a capture.
class ScreenshotTakerRTT : public ScreenshotTaker {
public:
    using ScreenshotTaker::TakeScreenshot;
    using ScreenshotTaker::TakeScreenshotAsync;

    Shared<platform::Texture2D> TakeScreenshot(Request info, Listeners callbacks) override;
    Routine TakeScreenshotAsync(Request info, Listeners callbacks, Result result) override;

    /// Null without their shaders.
    platform::Material* MaterialUnpremultiply() {
        return Made(_materialUnpremultiply, _shaderUnpremultiply);
    }
    platform::Material* MaterialCopyAlpha() { return Made(_materialCopyAlpha, _shaderCopyAlpha); }

    static void Describe(platform::TypeBuilder<ScreenshotTakerRTT>& type);

protected:
    using Info = ScreenshotTakerInfoRTT;

    /// The targets of one capture.
    struct Targets {
        Shared<platform::RenderTexture> color;
        /// The alpha image, or the cube of a panorama.
        Shared<platform::RenderTexture> second{};
        Shared<platform::RenderTexture> accumulation{};
    };

    virtual bool Accepts(const Info& info) const = 0;
    virtual Targets PreRender(const Info& info) = 0;
    /// What the targets that a capture makes take, so that a capture that content cannot afford is
    /// refused before any of them is made: here the colour target with its depth, and what reading
    /// the picture back takes.
    virtual std::size_t TargetBytes(const Info& info) const;
    /// Nothing for a picture that is rendered at once. Samples take a frame each.
    virtual std::optional<int> SampleCount(const Info&) const { return std::nullopt; }
    /// Renders one of the capture's samples.
    virtual void Render(const Info& info, const Targets& targets, int samples) = 0;
    virtual Shared<platform::Texture2D> PostRender(const Info& info, const Targets& targets) = 0;

    static void PrepareCamera(const platform::Camera* source, platform::Camera* target);
    static void PrepareCamera(const Info& info);
    static void PrepareCameraAlpha(const Info& info);
    static void PostPrepareCamera(const Info& info);
    static void StoreProjectionMatrix(const platform::Camera* camera);
    static void PostCamera(const Info& info);
    /// The render camera and, if there is one, the alpha camera.
    static std::vector<platform::Camera*> CamerasOf(const Info& info);

    /// Throws Refused when the content budget refuses the target that joins the two.
    void CopyAlpha(platform::RenderTexture* color, platform::RenderTexture* alpha);
    bool RendersAlpha(const Info& info) { return info.CameraRenderAlpha() && MaterialCopyAlpha(); }
    static Shared<platform::RenderTexture> InitializeSingleFrameRenderTexture(int width, int height,
                                                                              bool hdr);
    /// The pixels of the request's size.
    static std::size_t PixelsOf(const Info& info);
    /// What a pixel of the colour target takes, without its depth.
    static std::size_t ColorPixelBytes(const Info& info);
    /// What reading back a picture drawn in a target whose pixels take `pixelBytes` takes.
    static std::size_t PictureBytes(const Info& info, std::size_t pixelBytes);
    /// What the target that joins the alpha camera's picture to the colour takes, if there is one.
    static std::size_t JoinedAlphaBytes(const Info& info);
    /// What a pixel of a target's depth takes.
    static constexpr std::size_t kDepthBytes = 4;
    /// The request's size, in the render camera's format.
    static Shared<platform::RenderTexture> ColorTargetFor(const Info& info);
    static platform::Material* Made(Shared<platform::Material>& material, platform::Shader* shader);

private:
    class Capture;

    /// Null for a request that this taker cannot serve.
    const Info* Checked(const Request& info) const;
    /// The samples that a capture within one call renders: all that are asked for, unless they
    /// would take too long.
    int SamplesAtOnce(const Info& info) const;

    Shared<platform::Shader> _shaderUnpremultiply;
    Shared<platform::Shader> _shaderCopyAlpha;
    Shared<platform::Material> _materialUnpremultiply;
    Shared<platform::Material> _materialCopyAlpha;
};

/// A kind of taker that scenes can name, but that has no capture.
class ScreenshotTakerRTTSplit final : public ScreenshotTakerRTT {
public:
    using ScreenshotTakerRTT::TakeScreenshot;
    using ScreenshotTakerRTT::TakeScreenshotAsync;

    Request GetInfoCopy() override { FailNotImplemented(); }
    Shared<platform::Texture2D> TakeScreenshot(Request, Listeners) override {
        FailNotImplemented();
    }
    Routine TakeScreenshotAsync(Request, Listeners, Result) override { FailNotImplemented(); }

private:
    bool Accepts(const Info&) const override { return false; }
    Targets PreRender(const Info&) override { FailNotImplemented(); }
    void Render(const Info&, const Targets&, int) override { FailNotImplemented(); }
    Shared<platform::Texture2D> PostRender(const Info&, const Targets&) override {
        FailNotImplemented();
    }
};

}
