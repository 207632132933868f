#include "rendering/picking/DepthCameraInterface.h"

#include "platform/scene/SceneObject.h"

namespace orvanta {

void DepthCameraInterface::SetValues() {
    DepthCamera* depth = DepthCamera::Instance();
    if (!depth || (_onlySetOnce && depth->IsSet)) {
        return;
    }
    depth->RaycastMaxDistance = _raycastMaxDistance;
    depth->RaycastLayerMask = _raycastLayerMask;
    depth->DefaultValueNearFarRatio = _defaultValueNearFarRatio;
    depth->ReplacementTag = _replacementTag;
    depth->LayerMaskCameraAdd = _layerMaskCameraAdd;
    depth->LayerMaskCameraSubtract = _layerMaskCameraSubtract;
    depth->PostEffectV2CameraTemplate = _cameraTemplatePostEffectV2;
    depth->SetValues(_sampleSize, 1.0f / std::max(_downsample, 1),
                     GraphicsHelper::TextureCoordinateYIsFlipped());
    depth->SetMode(GetInitialMode(), _shaderDepthImageEffect, _shaderDepthReplacement);
    depth->IsSet = true;
    SetEnabled(false);
}

void DepthCameraInterface::FirstUpdate() {
    if (_setValuesOnStart) {
        SetValues();
    }
}

EDepthCameraMode DepthCameraInterface::GetInitialMode() const {
    const auto found = std::ranges::find(_modeOverrides, GraphicsHelper::GraphicsDeviceType(),
                                         &PairEGraphicsDeviceTypeEDepthCameraMode::Key);
    return found == _modeOverrides.end() ? _modeDefault : found->Value();
}

void DepthCameraInterface::Describe(platform::TypeBuilder<DepthCameraInterface>& type) {
    using Self = DepthCameraInterface;
    type FIELDS(_setValuesOnStart _onlySetOnce _modeDefault _modeOverrides _downsample _sampleSize _layerMaskCameraAdd _layerMaskCameraSubtract _shaderDepthReplacement _replacementTag _shaderDepthImageEffect _cameraTemplatePostEffectV2 _raycastMaxDistance _raycastLayerMask _defaultValueNearFarRatio) HANDLERS(SetValues);
}

}
