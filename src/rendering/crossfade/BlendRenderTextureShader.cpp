/*
 * Hands the current texture and blend value to the material for each image it draws, so a change
 * made through the setters shows in the next image without further calls.
 */
#include "rendering/crossfade/BlendRenderTextureShader.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"

namespace orvanta {

using namespace platform;

void BlendRenderTextureShader::RenderImage(RenderTexture& source, RenderTexture& destination) {
    if (Material()) {
        Material()->SetTexture("_BlendTex", _renderTexture);
        Material()->SetFloat("_BlendValue", _fBlend);
    }
    // The blit runs without a material too, as the destination still needs the image.
    Graphics::Blit(&source, &destination, Material());
}

void BlendRenderTextureShader::Describe(TypeBuilder<BlendRenderTextureShader>& type) {
    using Self = BlendRenderTextureShader;
    type.Field("_shader", &Self::_shader)
        .Field("_fBlend", &Self::_fBlend)
        .Property("BlendValue", &Self::BlendValue, &Self::SetBlendValue)
        .Property("Texture", &Self::Texture, &Self::SetTexture);
}

}
