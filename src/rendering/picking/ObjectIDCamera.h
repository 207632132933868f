#pragma once

#include "rendering/picking/ObjectIDShader.h"
#include "rendering/picking/Picking.h"

namespace orvanta {

class ObjectIDManager;

/// Reads the key of the tag under a screen point, with at most one render a frame.
class ObjectIDCamera final : public platform::Component {
public:
    /// The last answer. It does not know which camera asked.
    struct DepthCameraCache {
        /// The key, whatever the prefix says.
        int _fValue = 0;
        Vector2 _v2SamplePosition{platform::kLargestFloat};
        int _iFrameNumber = -1;
    };

    /// 0 where there is none.
    int GetValue(const platform::Camera& camera, Vector2 screenPosition);
    void SetObjectIDs(ObjectIDTags tags);
    /// The manager's tags have changed: they are copied before the next drawing.
    void FollowObjectIDs(ObjectIDManager& manager);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<ObjectIDCamera>& type);

private:
    void EnsureCamera();
    void CreateRenderTexture();
    void CopyObjectIDs();

    Shared<platform::Shader> _shaderObjectID;
    int _iDownsample = 2;
    int _layerMaskCameraAdd = 0;
    int _layerMaskCameraSubtract = 0;

    Ref<platform::SceneObject> _goCamera;
    Ref<platform::Camera> _componentCamera;
    Ref<ObjectIDShader> _scriptRenderObjectID;
    Shared<platform::RenderTexture> _renderTexture;
    Shared<platform::Texture2D> _tex2DRenderTextureRead;
    float _fDownsample = 1;
    bool _bFlipReadRect = false;
    DepthCameraCache _depthCameraCache;
    Ref<ObjectIDManager> _objectIDSource;
    bool _bObjectIDsStale = false;
};

}
