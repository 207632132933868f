/*
 * Holds the depth camera's settings as scene data, with defaults that pick the platform's
 * depth-and-normals shader at half resolution. The values do nothing until SetValues copies them
 * over.
 */
#pragma once

#include "core/graphics/GraphicsHelper.h"
#include "core/values/Pair.h"
#include "rendering/picking/DepthCamera.h"

namespace orvanta {

/// Configures the depth camera from a scene.
class DepthCameraInterface final : public platform::Component {
public:
    using PairEGraphicsDeviceTypeEDepthCameraMode =
        Pair<GraphicsHelper::EGraphicsDeviceType, EDepthCameraMode>;

    void SetValues();

    // Rounds the configured size once, so 48 becomes 64.
    void Created() override { _sampleSize = DepthCamera::ClosestPowerOfTwo(_sampleSize); }
    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<DepthCameraInterface>& type);

private:
    EDepthCameraMode GetInitialMode() const;

    bool _setValuesOnStart = true;
    // When false, this component replaces the settings even if another one has already made them.
    bool _onlySetOnce = true;
    EDepthCameraMode _modeDefault = EDepthCameraMode::ReplacementShaderInternal;
    std::vector<PairEGraphicsDeviceTypeEDepthCameraMode> _modeOverrides;
    // A divisor of the resolution, while DepthCamera keeps the reciprocal.
    int _downsample = 2;
    int _sampleSize = 64;
    int _layerMaskCameraAdd = 0;
    int _layerMaskCameraSubtract = 0;
    Shared<platform::Shader> _shaderDepthReplacement;
    std::string _replacementTag;
    Shared<platform::Shader> _shaderDepthImageEffect;
    Ref<platform::SceneObject> _cameraTemplatePostEffectV2;
    float _raycastMaxDistance = platform::kLargestFloat;
    int _raycastLayerMask = 0;
    // Halfway between the planes.
    float _defaultValueNearFarRatio = 0.5f;
};

}
