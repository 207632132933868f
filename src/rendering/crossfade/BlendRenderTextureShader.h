/*
 * Holds the texture and the strength that the next image is mixed with; the setters just store,
 * and RenderImage reads both.
 */
#pragma once

#include "platform/render/texture/RenderTexture.h"
#include "rendering/effects/ShaderEffect.h"

namespace orvanta {

/// Mixes a texture over the camera's image: not at all at 0, and wholly at 1.
class BlendRenderTextureShader final : public ShaderEffect {
public:
    float BlendValue() const { return _fBlend; }
    // Stored unclamped: BlendItem limits the value to the range 0 to 1 before it calls this.
    void SetBlendValue(float blend) { _fBlend = blend; }
    platform::RenderTexture* Texture() const { return _renderTexture; }
    void SetTexture(platform::RenderTexture* texture) { _renderTexture = texture; }

    void RenderImage(platform::RenderTexture& source,
                     platform::RenderTexture& destination) override;

    static void Describe(platform::TypeBuilder<BlendRenderTextureShader>& type);

private:
    float _fBlend = 0.001f;
    Shared<platform::RenderTexture> _renderTexture;
};

}
