/*
 * Declares a taker whose capture steps are private overrides, so that outside code reaches them
 * only through the base class. The sample index and the materials live in the taker and outlast a
 * capture, while the targets travel through the steps as a parameter.
 */
#pragma once

#include "rendering/capture/ScreenshotTakerRTT.h"

namespace orvanta {

/// Averages many renders, each shifted by a fraction of a pixel.
class ScreenshotTakerRTTAccumulation final : public ScreenshotTakerRTT {
public:
    Request GetInfoCopy() override {
        // Hands out a copy, so a caller can change its request without touching the configured
        // `_info`.
        return std::make_shared<ScreenshotTakerInfoRTTAccumulation>(_info);
    }

    // Null without its shader; RenderSample then logs an error and adds nothing.
    platform::Material* MaterialBlendAdd() { return Made(_materialBlendAdd, _shaderBlendAdd); }
    platform::Material* MaterialClearColor() {
        return Made(_materialClearColor, _shaderClearColor);
    }

    static float GetHaltonValue(int index, int radix);

    static void Describe(platform::TypeBuilder<ScreenshotTakerRTTAccumulation>& type);

private:
    bool Accepts(const Info& info) const override;
    Targets PreRender(const Info& info) override;
    std::size_t TargetBytes(const Info& info) const override;
    std::optional<int> SampleCount(const Info& info) const override;
    void Render(const Info& info, const Targets& targets, int samples) override;
    Shared<platform::Texture2D> PostRender(const Info& info, const Targets& targets) override;

    Shared<platform::RenderTexture> InitializeRendering(const Info& info);
    // Moves `_iSampleIndex` on with every call, so it must be called once per sample.
    Vector2 NextShift();
    void SetProjection(const ScreenshotTakerInfoRTTAccumulation& info);
    void RenderSample(platform::Camera* camera, platform::RenderTexture* color,
                      platform::RenderTexture* sum, float weight);

    ScreenshotTakerInfoRTTAccumulation _info;
    Shared<platform::Shader> _shaderBlendAdd;
    Shared<platform::Shader> _shaderClearColor;
    Shared<platform::Material> _materialBlendAdd;
    Shared<platform::Material> _materialClearColor;
    /// The sequence of shifts goes on from one capture to the next.
    int _iSampleIndex = 0;
    // Where the index wraps to 0. Above 1024 the shifts repeat within a round, as index 1024 gives
    // the same shift as 0.
    int _iSampleCount = 100;
};

}
