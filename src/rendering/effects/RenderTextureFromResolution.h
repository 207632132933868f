#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/lifecycle/ResolutionExtended.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvanta {

/// Owns one render target of a size that wiring gives it, and announces each new and old one.
class RenderTextureFromResolution final : public platform::Component {
public:
    enum class RenderTextureDepth { _0, _16, _24 };
    using RenderTextureArgumentEvent = orvanta::RenderTextureArgumentEvent;

    /// Scaled, and at least 2 by 2.
    void CreateRenderTexture(platform::Resolution resolution);
    void CreateRenderTexture(const ResolutionExtended& resolution);
    /// Does nothing without the created event.
    void CreateRenderTexture(int width, int height);
    void DiscardRenderTexture(platform::RenderTexture* target);

    void ClearRenderTexture() { ClearRenderTexture(Color::Clear()); }
    void ClearRenderTexture(Color color) { ClearRenderTexture(_rt, color); }
    static void ClearRenderTexture(platform::RenderTexture* target, Color clearColor);

    /// An event is there when scene data gives it, listeners or not, or once code asks for it.
    RenderTextureArgumentEvent& OnRenderTextureCreated() { return Given(_onRenderTextureCreated); }
    RenderTextureArgumentEvent& OnRenderTextureDestroyed() {
        return Given(_onRenderTextureDestroyed);
    }

    void Removed() override { DiscardRenderTexture(_rt); }

    static void Describe(platform::TypeBuilder<RenderTextureFromResolution>& type);

private:
    static RenderTextureArgumentEvent& Given(std::optional<RenderTextureArgumentEvent>& event) {
        return event ? *event : event.emplace();
    }

    float _fTextureScale = 1;
    RenderTextureDepth _depthBufferFormat = RenderTextureDepth::_0;
    platform::TargetFormat _format = platform::TargetFormat::Rgba8;
    bool _bAutoFormat = true;
    platform::ColorConversion _readWriteMode = platform::ColorConversion::Default;
    std::optional<RenderTextureArgumentEvent> _onRenderTextureCreated;
    std::optional<RenderTextureArgumentEvent> _onRenderTextureDestroyed;
    Shared<platform::RenderTexture> _rt;
};

}
