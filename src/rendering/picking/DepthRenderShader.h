#pragma once

#include "rendering/effects/ShaderEffect.h"

namespace orvanta {

/// Replaces a camera's image by its depth between two distances.
class DepthRenderShader final : public ShaderEffect {
public:
    platform::Camera* RenderCamera() const { return _renderCamera; }
    void SetRenderCamera(platform::Camera* camera);
    float DepthMin() const { return _depthMin; }
    void SetDepthMin(float metres) { _depthMin = metres; }
    float DepthMax() const { return _depthMax; }
    void SetDepthMax(float metres) { _depthMax = metres; }

    bool NeedsDepth() const override { return true; }
    void RenderImage(platform::RenderTexture& source,
                     platform::RenderTexture& destination) override;

    static void Describe(platform::TypeBuilder<DepthRenderShader>& type);

private:
    Ref<platform::Camera> _renderCamera;
    float _depthMin = 0.001f;
    float _depthMax = 50;
};

}
