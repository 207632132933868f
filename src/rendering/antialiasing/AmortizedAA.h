#pragma once

#include "rendering/antialiasing/Jittering.h"
#include "rendering/antialiasing/VelocityBuffer.h"
#include "rendering/effects/ShaderEffect.h"

namespace orvanta {

class AmortizedImageEffectBase : public ShaderEffect {
public:
    static void Describe(platform::TypeBuilder<AmortizedImageEffectBase>& type);
};

/// Smooths edges over time: each frame is shifted by a fraction of a pixel and blended into the
/// history of the frames before. It resets the camera's projection every frame, so a projection
/// other than the automatic one has to be given to it.
class AmortizedAA final : public AmortizedImageEffectBase, public platform::CameraListener {
public:
    /// How the history is kept within the colours around a pixel.
    enum class ClampStrategy { None, RGB_min_max, YCoCg_min_max, YCoCg_clip };

    /// The next frame starts a new history.
    void ResetAccumulation();
    Matrix4 ProjectionMatrix();
    void SetProjectionMatrix(const Matrix4& matrix);
    void ResetProjectionMatrix();

    /// The 3 by 3 neighbourhood of a pixel, row by row from the bottom left.
    static constexpr std::array<Vector2, 9> SampleOffsets{
        Vector2(-1, -1), Vector2(0, -1), Vector2(1, -1), Vector2(-1, 0), Vector2(0, 0),
        Vector2(1, 0),   Vector2(-1, 1), Vector2(0, 1),  Vector2(1, 1)};

    /// The filter that `Debug2` chooses for a jitter sample, in the upper left 3 by 3.
    static std::optional<Matrix4> FilterMatrix(int filter, Vector2 jitter, float sharpness);

    void FirstUpdate() override;
    void Deactivated() override;
    void BeforeCull(platform::Camera& camera) override;
    void AfterRender(platform::Camera& camera) override;
    void RenderImage(platform::RenderTexture& source,
                     platform::RenderTexture& destination) override;
    /// Its last copy stretches the image to the destination.
    bool Upscales() const override { return true; }

    static void Describe(platform::TypeBuilder<AmortizedAA>& type);

    ClampStrategy ClampTechnique = ClampStrategy::None;
    /// A pixel starts over when it moves this many pixels in a frame,
    float VelocityBlurTreshhold = 1.5f;
    /// when its history is this far from the colours around it,
    float SignalBlurTreshhold = 0.075f;
    /// or when it comes from this many pixels outside the image.
    float MissBlurTreshhold = 1;
    bool DilateVelocity = false;
    Shared<platform::Shader> velocityShader;
    Shared<platform::Shader> debugVelocityShader;
    bool DebugVelocity = false;
    /// 0 and 1 are bilinear, 2 is Gaussian, 3 the mean, 4 none, and 5 a Gaussian window.
    int Debug2 = 0;
    float Sharpen1 = 1;

private:
    /// Once: takes the camera and makes its velocity buffer.
    void Initialize();
    VelocityBuffer& Velocity();
    void StartHistory(platform::RenderTexture& source);
    void SetInputs(platform::Material& material, platform::RenderTexture* history);

    Jittering _jittering;
    bool _isInitialized = false;
    std::int64_t _iterationCount = 0;
    Ref<platform::Camera> _camera;
    /// This frame's jitter in device units, and as it was drawn.
    Vector2 _subSampleOffset{0};
    Vector2 _offset{0};
    std::optional<VelocityBuffer> _velocityBuffer;
    Shared<platform::RenderTexture> _tempBuffer;
    Shared<platform::RenderTexture> _accumulationBuffer;
    Shared<platform::Material> _debugMaterial;
};

}
