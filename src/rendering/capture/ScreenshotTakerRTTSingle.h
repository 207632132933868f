#pragma once

#include "rendering/capture/ScreenshotTakerRTT.h"

namespace orvanta {

/// Renders the view once, or everything around the camera as a panorama. The frames of a sequence
/// all go into one picture, and are never panoramas.
class ScreenshotTakerRTTSingle final : public ScreenshotTakerRTT {
public:
    Request GetInfoCopy() override { return std::make_shared<Info>(_info); }
    void BeginScreenshotSequence(const ScreenshotTakerInfo* request) override;
    void EndScreenshotSequence(const ScreenshotTakerInfo* request) override;

    static void Describe(platform::TypeBuilder<ScreenshotTakerRTTSingle>& type);

private:
    bool Accepts(const Info& info) const override;
    Targets PreRender(const Info& info) override;
    std::size_t TargetBytes(const Info& info) const override;
    void Render(const Info& info, const Targets& targets, int samples) override;
    Shared<platform::Texture2D> PostRender(const Info& info, const Targets& targets) override;

    bool _panorama360Render = false;
    bool _panorama360BlackReflectionFix = true;
    Info _info;

    Shared<platform::RenderTexture> _rt;
    Shared<platform::RenderTexture> _rtAlpha;
    Shared<platform::RenderTexture> _rtResolve;
    Shared<platform::RenderTexture> _rtUnpremultiply;
    /// The picture of every frame of the sequence.
    Shared<platform::Texture2D> _tex2DRead;
};

}
