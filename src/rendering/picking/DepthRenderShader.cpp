#include "rendering/picking/DepthRenderShader.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"
#include "platform/render/camera/Camera.h"

namespace orvanta {

using namespace platform;

void DepthRenderShader::SetRenderCamera(Camera* camera) {
    _renderCamera = camera;
}

void DepthRenderShader::RenderImage(RenderTexture& source, RenderTexture& destination) {
    if (Material() && _renderCamera) {
        Material()->SetFloat("_DepthMin", Clamp01(_depthMin / _renderCamera->FarClip()));
        Material()->SetFloat("_DepthMax", Clamp01(_depthMax / _renderCamera->FarClip()));
    }
    Graphics::Blit(&source, &destination, Material());
}

void DepthRenderShader::Describe(TypeBuilder<DepthRenderShader>& type) {
    using Self = DepthRenderShader;
    type.Field("RenderCamera", &Self::_renderCamera)
        .Field("Shader", &Self::_shader)
        .Field("DepthMin", &Self::_depthMin)
        .Field("DepthMax", &Self::_depthMax);
}

}
