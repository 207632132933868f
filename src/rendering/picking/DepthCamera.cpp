/*
 * Answers how deep the scene is under a screen point, by a physics ray or by rendering depth with
 * a hidden helper camera and reading a block of pixels back. SetMode builds or tears down what a
 * mode needs, and GetDepth then picks the path and caches the last answer by position and frame.
 * The render path goes through Render, the read-back and Decode, and falls back to DepthDefault
 * when something it needs is absent. SetValues, a mode change and a new screen resolution replace
 * the target, and that also empties the cache.
 */
#include "rendering/picking/DepthCamera.h"

#include "core/graphics/CameraHelper.h"
#include "core/graphics/GraphicsHelper.h"
#include "core/lifecycle/ScreenManager.h"
#include "platform/base/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "rendering/picking/DepthRenderShader.h"

#include <bit>

namespace orvanta {

using namespace platform;

namespace {

constexpr int kMaxSampleSize = 512;
/// The packed depth of the far plane, and the value from which a pixel counts as background.
constexpr float kPackedFar = 0.8f;
constexpr float kPackedBackground = 0.79f;
/// 1 itself would pack to 0.
constexpr float kLargestPacked = 0.99998f;
// About 1 / 2.2. A channel of 0.5 raised to it becomes about 0.73, while 0 and 1 stay as they are.
constexpr float kInverseGamma = 0.454545f;

}

// Without an instance the answer is the midpoint of the planes: near 0.3 and far 100 give 50.15.
float DepthCamera::GetDepthStatic(Camera* camera, Vector2 screenPosition) {
    if (!camera) {
        return 1;
    }
    DepthCamera* instance = Instance();
    return instance ? instance->GetDepth(*camera, screenPosition)
                    : (camera->NearClip() + camera->FarClip()) / 2;
}

float DepthCamera::GetDepth(Camera& camera, Vector2 screenPosition) {
    if (_mode == EDepthCameraMode::Disabled || _mode == EDepthCameraMode::StaticCameraNearFar) {
        return DepthDefault(camera);
    }
    // The mode that is set but not available passes here too and ends at the default depth, as it
    // has no shader.
    if (!_depthCameraCache.IsFresh(screenPosition, Time::FrameCount())) {
        const float depth = _mode == EDepthCameraMode::Raycast
                                ? GetDepthRaycast(camera, screenPosition)
                                : GetDepthRenderTarget(camera, screenPosition);
        _depthCameraCache.Set(depth, screenPosition, Time::FrameCount());
    }
    return _depthCameraCache.Depth;
}

float DepthCamera::DepthDefault(const Camera& camera) const {
    return Lerp(camera.NearClip(), camera.FarClip(), DefaultValueNearFarRatio);
}

// Tears everything down first, even when the mode stays the same, so a repeated call leaves one
// helper camera and one resolution handler. The textures made by SetValues go as well, and
// CreateCamera makes them anew from the stored sizes.
void DepthCamera::SetMode(EDepthCameraMode mode, Shader* imageEffectShader,
                          Shader* replacementShader) {
    _mode = mode;
    _shaderDepth = nullptr;
    if (const Camera* camera = std::exchange(_componentCamera, nullptr)) {
        Destroy(&camera->Owner());
    }
    _scriptDepthRenderShader = nullptr;
    if (ScreenManager* screen = ScreenManager::InstanceQuery()) {
        screen->ResolutionChanged().RemoveAll(this);
    }
    _tex2DRenderTextureRead = nullptr;
    _renderTexture = nullptr;
    _depthCameraCache = {};

    if (mode == EDepthCameraMode::ImageEffectShader) {
        CreateCamera("DepthCameraImageEffectMode", imageEffectShader);
        _scriptDepthRenderShader = &_componentCamera->Owner().AddComponent<DepthRenderShader>();
        _scriptDepthRenderShader->SetRenderCamera(_componentCamera);
        _scriptDepthRenderShader->SetShader(_shaderDepth);
    } else if (mode == EDepthCameraMode::ReplacementShader) {
        CreateCamera("DepthCameraReplacementMode", replacementShader);
    } else if (mode == EDepthCameraMode::ReplacementShaderInternal) {
        CreateCamera("DepthCameraReplacementMode", Shader::Find("Hidden/DepthNormals"));
    } else if (mode == EDepthCameraMode::PostEffectV2) {
        Log::Warning("[DepthCamera.SetMode] Post-processing effects are not available");
    }
}

// Here downsample is a factor on the size, not a divisor: 0.5 halves it. The values are stored
// before the target is built from them.
void DepthCamera::SetValues(int sampleSize, float downsample, bool flipReadRect) {
    _sampleSize = std::clamp(sampleSize, 1, kMaxSampleSize);
    _downsample = downsample;
    _flipReadRect = flipReadRect;
    CreateRenderTextureSystem();
}

// A tie goes up: 47 gives 32, but 48 lies midway between 32 and 64 and gives 64. Zero and negative
// values give 1.
int DepthCamera::ClosestPowerOfTwo(int value) {
    const auto wanted = static_cast<unsigned>(std::clamp(value, 1, Picture::kMaxSize));
    const unsigned below = std::bit_floor(wanted);
    return static_cast<int>(wanted - below < 2 * below - wanted ? below : 2 * below);
}

// Disabled mode destroys the helper camera and removes the resolution handler, which would
// otherwise still point at this object.
void DepthCamera::Cleanup() {
    SetMode(EDepthCameraMode::Disabled, nullptr, nullptr);
    SingletonPlain::Cleanup();
}

float DepthCamera::GetDepthRaycast(const Camera& camera, Vector2 screenPosition) const {
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(screenPosition), RaycastMaxDistance,
                                      RaycastLayerMask);
    // Local z is the depth along the camera's axis, not the length of the ray: a hit 10 away at 60
    // degrees off the axis gives 5.
    return hit ? camera.GetTransform().InverseTransformPoint(hit->point).z : DepthDefault(camera);
}

float DepthCamera::GetDepthRenderTarget(const Camera& camera, Vector2 screenPosition) {
    if (!_shaderDepth || !_componentCamera || !_renderTexture || !Graphics::IsAvailable()) {
        return DepthDefault(camera);
    }
    // The cache still holds the previous query here, so its frame number tells whether this frame
    // has been rendered. A second position in the same frame only costs another read-back. An
    // emptied cache has frame -1 and forces a render.
    if (_depthCameraCache.FrameNumber != Time::FrameCount()) {
        _componentCamera->Owner().SetActive(true);
        Render(camera);
        _componentCamera->Owner().SetActive(false);
    }
    Picking::Read(_renderTexture, GetRenderTextureReadRect(screenPosition),
                  *_tex2DRenderTextureRead);
    // The mip at _sampleLevels is a single pixel that averages the block: 64 by 64 shrinks to 1 by
    // 1 in 6 steps.
    return Decode(_tex2DRenderTextureRead->MipPixel(_sampleLevels), camera);
}

Vector2Int DepthCamera::GetRenderTextureReadRect(Vector2 screenPosition) const {
    const Vector2Int pixel =
        Picking::PixelAt(screenPosition, _downsample, *_renderTexture, _flipReadRect);
    const int block = _tex2DRenderTextureRead->Width();
    const Vector2Int last = Vector2Int(_renderTexture->Size()) - block - 1;
    // Centres the block on the pixel and keeps it inside the target. With a 960 by 540 target and
    // a block of 64, pixel (10, 530) gives (-22, 498) and ends as (0, 475). The limit to 0 comes
    // last because a block as wide as the target makes last -1.
    return glm::max(glm::min(pixel - block / 2, last), 0);
}

void DepthCamera::Render(const Camera& camera) {
    const bool isInternal = _mode == EDepthCameraMode::ReplacementShaderInternal;
    // Pixels that nothing covers keep the background, so it carries the default ratio in the
    // packing that Decode expects for the mode.
    const float ratio = Clamp(DefaultValueNearFarRatio, 0.0f, kLargestPacked);
    Color background =
        isInternal ? CameraHelper::EncodeFloatRG(ratio) : CameraHelper::EncodeFloatRGBA(ratio);
    if (GraphicsHelper::GraphicsColorSpaceIsLinear()) {
        background = Color::FromVector(glm::pow(background.ToVector(), Vector4(kInverseGamma)));
    }
    Picking::Aim(*_componentCamera, camera, LayerMaskCameraAdd, LayerMaskCameraSubtract, background,
                 _renderTexture);
    _componentCamera->SetRenderingPath(RenderingPath::VertexLit);
    _componentCamera->SetRendersDepthTexture(true);

    if (_scriptDepthRenderShader) {
        _scriptDepthRenderShader->SetDepthMin(0);
        _scriptDepthRenderShader->SetDepthMax(camera.FarClip());
        _componentCamera->Render();
    } else {
        _componentCamera->RenderWithShader(*_shaderDepth,
                                           isInternal ? "RenderType" : ReplacementTag);
    }
}

// Turns the averaged pixel into a depth. In replacement mode with a far plane of 100, a value of
// 0.2 gives 0.2 / 0.8 * 100 = 25, while 0.795 counts as background and gets the default.
float DepthCamera::Decode(Color packed, const Camera& camera) const {
    const Camera& helper = *_componentCamera;
    if (_mode == EDepthCameraMode::ReplacementShaderInternal) {
        // The depth-and-normals pass writes depth over the far plane, so the near plane is not
        // added again: that would put every point further away by up to the near distance.
        return CameraHelper::DecodeFloatRG(packed.b, packed.a) * helper.FarClip();
    }
    const float value = CameraHelper::DecodeFloatRGBA(packed);
    if (_mode != EDepthCameraMode::ReplacementShader || value > kPackedBackground) {
        return DepthDefault(camera);
    }
    return value / kPackedFar * helper.FarClip();
}

// A null shader is accepted: the camera is still made, but queries then return the default depth.
void DepthCamera::CreateCamera(std::string name, Shader* shader) {
    _shaderDepth = shader;
    CreateRenderTextureSystem();
    if (ScreenManager* screen = ScreenManager::Instance()) {
        screen->ResolutionChanged().Add(this, &DepthCamera::CreateRenderTextureSystem);
    }
    SceneObject& object = SceneObject::Create(std::move(name));
    object.KeepAcrossSceneLoads();
    // Stays inactive between queries; GetDepthRenderTarget switches it on just around its own
    // render.
    object.SetActive(false);
    _componentCamera = &object.AddComponent<Camera>();
}

void DepthCamera::CreateRenderTextureSystem() {
    _renderTexture = Picking::MakeTarget(_downsample);
    const auto room =
        static_cast<unsigned>(std::min(_renderTexture->Width(), _renderTexture->Height()));
    // Cut to fit this target only: a larger one later gets the configured size back.
    const int block =
        std::min(ClosestPowerOfTwo(_sampleSize), static_cast<int>(std::bit_floor(room)));
    // For a power of two the trailing zero bits are its logarithm: a 300 by 40 target limits the
    // block to 32, which gives 5.
    _sampleLevels = std::countr_zero(static_cast<unsigned>(block));
    _tex2DRenderTextureRead = MakeShared<Texture2D>(block, block, PixelFormat::Rgba8, true);
    // The new target holds nothing yet, even if this frame has had a query.
    _depthCameraCache = {};
}

}
