#pragma once

#include "core/lifecycle/SingletonPlain.h"
#include "rendering/picking/Picking.h"

namespace orvanta {

class DepthRenderShader;

enum class EDepthCameraMode {
    Disabled,
    /// A shader from scene data packs the depth over four channels.
    ReplacementShader,
    /// Renders through a depth effect, but answers the default depth.
    ImageEffectShader,
    Raycast,
    StaticCameraNearFar,
    /// The platform's depth-and-normals shader.
    ReplacementShaderInternal,
    /// Not available.
    PostEffectV2,
};

/// Tells how far the scene under a screen point is along a camera's axis, in metres. It renders at
/// most once a frame, and averages a block of pixels. What it cannot tell gets the default depth.
class DepthCamera final : public SingletonPlain<DepthCamera> {
public:
    /// The last answer. It does not know which camera asked.
    struct DepthCameraCache {
        float Depth = 1;
        Vector2 SamplePosition{platform::kLargestFloat};
        int FrameNumber = -1;

        bool IsFresh(Vector2 position, int frame) const {
            return position == SamplePosition && frame == FrameNumber;
        }
        void Set(float depth, Vector2 position, int frame) { *this = {depth, position, frame}; }
    };

    /// 1 without a camera. The point at that depth is SceneQueries::GetDepthWorldPointStatic, once
    /// the app has bound this there.
    static float GetDepthStatic(platform::Camera* camera, Vector2 screenPosition);

    float GetDepth(platform::Camera& camera, Vector2 screenPosition);
    float DepthDefault(const platform::Camera& camera) const;

    void SetMode(EDepthCameraMode mode, platform::Shader* imageEffectShader,
                 platform::Shader* replacementShader);
    void SetValues(int sampleSize, float downsample, bool flipReadRect);
    platform::RenderTexture* RenderTexture() const { return _renderTexture; }

    static int ClosestPowerOfTwo(int value);

    float RaycastMaxDistance = 0;
    int RaycastLayerMask = 0;
    /// Where the default depth lies between the near (0) and the far plane (1).
    float DefaultValueNearFarRatio = 0;
    std::string ReplacementTag;
    int LayerMaskCameraAdd = 0;
    int LayerMaskCameraSubtract = 0;
    Ref<platform::SceneObject> PostEffectV2CameraTemplate;
    bool IsSet = false;

protected:
    void Cleanup() override;

private:
    float GetDepthRaycast(const platform::Camera& camera, Vector2 screenPosition) const;
    float GetDepthRenderTarget(const platform::Camera& camera, Vector2 screenPosition);
    Vector2Int GetRenderTextureReadRect(Vector2 screenPosition) const;
    void Render(const platform::Camera& camera);
    float Decode(Color packed, const platform::Camera& camera) const;
    void CreateCamera(std::string name, platform::Shader* shader);
    void CreateRenderTextureSystem();

    EDepthCameraMode _mode = EDepthCameraMode::Disabled;
    /// As configured. The block read back is its closest power of two, cut to fit the target; the
    /// read-back texture has the block's size.
    int _sampleSize = 64;
    int _sampleLevels = 0;
    float _downsample = 0.5f;
    bool _flipReadRect = false;
    Shared<platform::Shader> _shaderDepth;
    Ref<platform::Camera> _componentCamera;
    Shared<platform::RenderTexture> _renderTexture;
    Shared<platform::Texture2D> _tex2DRenderTextureRead;
    Ref<DepthRenderShader> _scriptDepthRenderShader;
    DepthCameraCache _depthCameraCache;
};

}
