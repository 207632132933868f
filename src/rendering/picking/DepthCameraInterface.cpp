/*
 * Hands the settings of a scene component to the shared depth camera, either at the first update
 * or when an event calls SetValues. The mode comes from GetInitialMode, which lets the graphics
 * device type override the default. IsSet on the shared instance records that it has been
 * configured, so a later component with _onlySetOnce leaves it alone.
 */
#include "rendering/picking/DepthCameraInterface.h"

#include "platform/scene/SceneObject.h"

namespace orvanta {

void DepthCameraInterface::SetValues() {
    DepthCamera* depth = DepthCamera::Instance();
    // On this early return the component stays enabled, and the instance keeps the settings it
    // has.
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
    // Turns the divisor into a factor: 2 becomes 0.5, and 0 or less counts as 1. This comes before
    // SetMode, whose helper camera gets a target built from these sizes.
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
    // The first entry for the device type wins, so later duplicates have no effect. An empty list
    // gives the default mode.
    const auto found = std::ranges::find(_modeOverrides, GraphicsHelper::GraphicsDeviceType(),
                                         &PairEGraphicsDeviceTypeEDepthCameraMode::Key);
    return found == _modeOverrides.end() ? _modeDefault : found->Value();
}

void DepthCameraInterface::Describe(platform::TypeBuilder<DepthCameraInterface>& type) {
    using Self = DepthCameraInterface;
    type.Field("_setValuesOnStart", &Self::_setValuesOnStart)
        .Field("_onlySetOnce", &Self::_onlySetOnce)
        .Field("_modeDefault", &Self::_modeDefault)
        .Field("_modeOverrides", &Self::_modeOverrides)
        .Field("_downsample", &Self::_downsample)
        .Field("_sampleSize", &Self::_sampleSize)
        .Field("_layerMaskCameraAdd", &Self::_layerMaskCameraAdd)
        .Field("_layerMaskCameraSubtract", &Self::_layerMaskCameraSubtract)
        .Field("_shaderDepthReplacement", &Self::_shaderDepthReplacement)
        .Field("_replacementTag", &Self::_replacementTag)
        .Field("_shaderDepthImageEffect", &Self::_shaderDepthImageEffect)
        .Field("_cameraTemplatePostEffectV2", &Self::_cameraTemplatePostEffectV2)
        .Field("_raycastMaxDistance", &Self::_raycastMaxDistance)
        .Field("_raycastLayerMask", &Self::_raycastLayerMask)
        .Field("_defaultValueNearFarRatio", &Self::_defaultValueNearFarRatio)
        .Handler("SetValues", &Self::SetValues);
}

}
