#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/lifecycle/ResolutionExtended.h"
#include "platform/render/camera/CameraHooks.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvanta {

/// Keeps a copy of its camera's image in a target of the screen's size, for others to use.
class Blit final : public platform::Component, public platform::ImageEffect {
public:
    /// Raised with each new target, and with null when there is none any more.
    RenderTextureArgumentEvent& RenderTextureChanged() { return _renderTextureChanged; }

    void HandleResolutionChanged(Object* sender, std::optional<ResolutionExtended> resolution);

    void FirstUpdate() override;
    void Removed() override;
    void RenderImage(platform::RenderTexture& source,
                     platform::RenderTexture& destination) override;

    static void Describe(platform::TypeBuilder<Blit>& type);

private:
    RenderTextureArgumentEvent _renderTextureChanged;
    Shared<platform::RenderTexture> _rt;
};

}
