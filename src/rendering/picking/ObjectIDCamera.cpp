#include "rendering/picking/ObjectIDCamera.h"

#include "core/graphics/GraphicsHelper.h"
#include "core/lifecycle/ScreenManager.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"
#include "rendering/picking/ObjectIDManager.h"

namespace orvanta {

using namespace platform;

int ObjectIDCamera::GetValue(const Camera& camera, Vector2 screenPosition) {
    EnsureFirstUpdate();
    if (!_shaderObjectID || !_goCamera || !_renderTexture) {
        return 0;
    }
    DepthCameraCache& cache = _depthCameraCache;
    const int frame = Time::FrameCount();
    if (cache._v2SamplePosition == screenPosition && cache._iFrameNumber == frame) {
        return cache._fValue;
    }
    if (cache._iFrameNumber != frame) {
        CopyObjectIDs();
        _goCamera->SetActive(true);
        Picking::Aim(*_componentCamera, camera, _layerMaskCameraAdd, _layerMaskCameraSubtract,
                     Color::Black(), _renderTexture);
        _componentCamera->SetRendersDepthTexture(false);
        _componentCamera->Render();
        _goCamera->SetActive(false);
    }
    Vector2Int pixel =
        Picking::PixelAt(screenPosition, _fDownsample, *_renderTexture, _bFlipReadRect);
    pixel.y = std::min(pixel.y, _renderTexture->Height() - 1);
    Picking::Read(_renderTexture, pixel, *_tex2DRenderTextureRead);
    cache = {ObjectIDData::KeyOf(_tex2DRenderTextureRead->Pixel(0, 0)), screenPosition, frame};
    return cache._fValue;
}

void ObjectIDCamera::SetObjectIDs(ObjectIDTags tags) {
    EnsureCamera();
    _bObjectIDsStale = false;
    _scriptRenderObjectID->SetObjectIDs(std::move(tags));
}

void ObjectIDCamera::FollowObjectIDs(ObjectIDManager& manager) {
    EnsureCamera();
    _objectIDSource = &manager;
    _bObjectIDsStale = true;
}

void ObjectIDCamera::CopyObjectIDs() {
    if (ObjectIDManager* manager = _objectIDSource; _bObjectIDsStale && manager) {
        SetObjectIDs(manager->ObjectIDs());
    }
}

void ObjectIDCamera::FirstUpdate() {
    if (ScreenManager* screen = ScreenManager::Instance()) {
        screen->ResolutionChanged().Add(this, &ObjectIDCamera::CreateRenderTexture);
    }
    using enum GraphicsHelper::EGraphicsDeviceTypeGeneral;
    const auto device = GraphicsHelper::GraphicsDeviceTypeGeneral();
    _bFlipReadRect = device == Direct3D || device == Metal;
    _fDownsample = 1.0f / std::max(_iDownsample, 1);
    EnsureCamera();
    CreateRenderTexture();
    _tex2DRenderTextureRead = MakeShared<Texture2D>(1, 1);
    SetEnabled(false);
}

void ObjectIDCamera::Removed() {
    if (std::exchange(_renderTexture, nullptr)) {
        Log::Info("[ObjectIDCamera] Destroying render rexture...");
    }
    if (ScreenManager* screen = ScreenManager::InstanceQuery()) {
        screen->ResolutionChanged().RemoveAll(this);
    }
    Destroy(_goCamera);
}

void ObjectIDCamera::EnsureCamera() {
    if (_goCamera) {
        return;
    }
    _goCamera = &SceneObject::Create("ObjectIDCameraScriptHelper");
    _goCamera->SetActive(false);
    _componentCamera = &_goCamera->AddComponent<Camera>();
    _scriptRenderObjectID = &_goCamera->AddComponent<ObjectIDShader>();
    _scriptRenderObjectID->SetShader(_shaderObjectID);
}

void ObjectIDCamera::CreateRenderTexture() {
    _renderTexture = Picking::MakeTarget(_fDownsample);
    _depthCameraCache = {};
}

void ObjectIDCamera::Describe(TypeBuilder<ObjectIDCamera>& type) {
    using Self = ObjectIDCamera;
    type.Field("_shaderObjectID", &Self::_shaderObjectID)
        .Field("_iDownsample", &Self::_iDownsample)
        .Field("_layerMaskCameraAdd", &Self::_layerMaskCameraAdd)
        .Field("_layerMaskCameraSubtract", &Self::_layerMaskCameraSubtract);
}

}
