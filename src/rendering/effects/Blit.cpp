/*
 * Copies the camera's image into a texture before passing it on unchanged, and replaces the
 * texture when the screen's size changes. FirstUpdate subscribes and makes the first texture,
 * Removed unsubscribes and gives it up, and both go through HandleResolutionChanged.
 */
#include "rendering/effects/Blit.h"

#include "core/graphics/CameraHelper.h"
#include "core/lifecycle/ScreenManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"

namespace orvanta {

using namespace platform;

void Blit::HandleResolutionChanged(Object*, std::optional<ResolutionExtended> resolution) {
    const int width = resolution ? resolution->Width() : 1;
    const int height = resolution ? resolution->Height() : 1;
    const bool wanted = width != 1 && height != 1;
    // A size of 1 in either direction stands for no target. A call without a resolution therefore
    // releases an existing target and raises the event, but returns here when there is no target.
    if (_rt ? _rt->Size() == Vector2(width, height) : !wanted) {
        return;
    }
    CameraHelper::ReleaseRenderTexture(_rt);
    if (wanted) {
        const bool isHdr = CameraHelper::CameraIsHDR(Owner().GetComponent<Camera>());
        _rt = MakeShared<RenderTexture>(
            TargetDescription{width, height, 0, RenderTexture::DefaultFormat(isHdr)});
    }
    _renderTextureChanged.Raise(_rt);
}

void Blit::FirstUpdate() {
    if (ScreenManager* screen = ScreenManager::Instance()) {
        screen->ResolutionChanged().Add(this, &Blit::HandleResolutionChanged);
    }
    // Called directly, so that the first target does not wait for a change of size.
    HandleResolutionChanged(this, {{Screen::Width(), Screen::Height(), Screen::FullScreen()}});
}

void Blit::Removed() {
    if (ScreenManager* screen = ScreenManager::InstanceQuery()) {
        screen->ResolutionChanged().RemoveAll(this);
    }
    HandleResolutionChanged(this, std::nullopt);
}

void Blit::RenderImage(RenderTexture& source, RenderTexture& destination) {
    if (_rt) {
        Graphics::Blit(&source, _rt);
    }
    Graphics::Blit(&source, &destination);
}

void Blit::Describe(TypeBuilder<Blit>& type) {
    type.Field("_renderTextureChanged", &Blit::_renderTextureChanged);
}

}
