/*
 * Smooths edges over time by shifting the camera a little each frame and blending the new image
 * with a history of earlier ones. `BeforeCull` applies the shift, `AfterRender` takes it back, and
 * `RenderImage` blends. Two pooled images take turns as history and target, chosen by whether
 * `_iterationCount` is even. The `VelocityBuffer`, made on first use, holds the shift and the
 * matrices, and supplies the velocity image that the shader reads.
 */
#include "rendering/antialiasing/AmortizedAA.h"

#include "core/graphics/MaterialHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

using namespace platform;

namespace {

enum Filter { kBilinear, kBilinearSwapped, kGaussian, kMean, kIdentity, kGaussianWindow };

/// Rows go by x. An offset that would leave the kernel is held at its edge.
glm::mat3 BilinearKernel(Vector2 offset) {
    const auto weights = [](float along) {
        // Each weight falls linearly from 1 to 0 over one step. An offset of 0.25 gives 0, 0.75
        // and 0.25, which add up to 1.
        return glm::max(1.0f - glm::abs(Vector3(-1, 0, 1) - std::clamp(along, -1.0f, 1.0f)), 0.0f);
    };
    return glm::outerProduct(weights(offset.x), weights(offset.y));
}

/// Rows go by y.
glm::mat3 GaussianWindow(Vector2 jitter, float sharpness) {
    constexpr float kFalloff = -2.29f;
    glm::mat3 kernel(0);
    float sum = 0;
    for (const Vector2& offset : AmortizedAA::SampleOffsets) {
        // Sharpness narrows the window by stretching distances: 0 leaves them alone and 2 doubles
        // them. With no jitter and no sharpness, a direct neighbour weighs about 0.10 and a
        // diagonal one about 0.01, against 1 at the centre.
        const Vector2 distance = (offset - jitter) * (1 + sharpness / 2);
        const float weight = std::exp(kFalloff * glm::dot(distance, distance));
        // The offsets must be whole steps from -1 to 1, since adding 1 turns them into indices of
        // the 3 x 3 kernel.
        kernel[static_cast<int>(offset.x) + 1][static_cast<int>(offset.y) + 1] = weight;
        sum += weight;
    }
    // Dividing by the sum keeps the brightness of the image the same for every jitter.
    return kernel / sum;
}

std::optional<glm::mat3> Kernel(int filter, Vector2 jitter, float sharpness) {
    // The kernel is the product of one row of weights with itself. For `kGaussian` the centre
    // becomes 0.25, an edge 0.125 and a corner 0.0625.
    const auto square = [](Vector3 weights) { return glm::outerProduct(weights, weights); };
    switch (filter) {
        case kBilinear:
            return BilinearKernel(-jitter);
        case kBilinearSwapped:
            return BilinearKernel({jitter.y, jitter.x});
        case kGaussian:
            return square({0.25f, 0.5f, 0.25f});
        case kMean:
            return square(Vector3(1.0f / 3));
        case kIdentity:
            return square({0, 1, 0});
        case kGaussianWindow:
            return GaussianWindow(jitter, sharpness);
        default:
            return std::nullopt;
    }
}

}

void AmortizedImageEffectBase::Describe(TypeBuilder<AmortizedImageEffectBase>& type) {
    type.Field("shader", &AmortizedImageEffectBase::_shader);
}

/// The images are pooled ones, which spares the next scene's camera making its own.
void AmortizedAA::ResetAccumulation() {
    RenderTexture::Return(std::exchange(_tempBuffer, nullptr));
    RenderTexture::Return(std::exchange(_accumulationBuffer, nullptr));
}

Matrix4 AmortizedAA::ProjectionMatrix() {
    return Velocity().projectionMatrix();
}

void AmortizedAA::SetProjectionMatrix(const Matrix4& matrix) {
    Velocity().SetProjectionMatrix(matrix);
}

void AmortizedAA::ResetProjectionMatrix() {
    Velocity().ResetProjectionMatrix();
}

std::optional<Matrix4> AmortizedAA::FilterMatrix(int filter, Vector2 jitter, float sharpness) {
    const std::optional<glm::mat3> kernel = Kernel(filter, jitter, sharpness);
    if (!kernel) {
        return std::nullopt;
    }
    // Widening a 3 x 3 matrix puts a 1 in the new corner. It is cleared so that just the nine
    // weights remain.
    Matrix4 matrix(*kernel);
    matrix[3][3] = 0;
    return matrix;
}

void AmortizedAA::FirstUpdate() {
    // Called for its side effect: it runs `Initialize`, which finds the camera used below.
    Velocity();
    if (_camera) {
        _camera->SetRendersDepthTexture(true);
    }
    ShaderEffect::FirstUpdate();
}

void AmortizedAA::Deactivated() {
    Graphics::SetActiveTarget(nullptr);
    ResetAccumulation();
    _debugMaterial = nullptr;
    // Tested directly, because going through `Velocity()` would build a buffer just to disable it.
    if (_velocityBuffer) {
        _velocityBuffer->Disable();
    }
    ShaderEffect::Deactivated();
}

void AmortizedAA::BeforeCull(Camera& camera) {
    VelocityBuffer& velocity = Velocity();
    _offset = _jittering.getJitterSample();
    // Turns pixels into a share of the view: 0.5 pixel in a view 1000 wide becomes 0.0005.
    _subSampleOffset = _offset / camera.PixelRect().Size();
    velocity.JitterVal = _offset;
    velocity.Jitter = glm::translate(Matrix4(1), Vector3(_subSampleOffset, 0));
    // Comes last, after the new jitter values are in place.
    velocity.UpdateMatrices();
}

void AmortizedAA::AfterRender(Camera&) {
    Velocity().RevertCameraJitter();
}

void AmortizedAA::RenderImage(RenderTexture& source, RenderTexture& destination) {
    // Without a history of the right size there is nothing to blend with, so the frame passes
    // through unchanged and becomes the history. Without a material this happens on each frame.
    if (!_accumulationBuffer || _accumulationBuffer->Size() != source.Size() || !Material()) {
        StartHistory(source);
        Graphics::Blit(&source, &destination);
        return;
    }
    // Runs before the branch because both the debug view and the blend read the velocity image.
    Velocity().RenderVelocityBuffer(source);
    if (DebugVelocity) {
        if (!_debugMaterial) {
            _debugMaterial = MaterialHelper::InstantiateHidden(debugVelocityShader);
        }
        Graphics::Blit(Velocity().Buffer(), &destination, _debugMaterial);
    } else {
        // An even count reads `_accumulationBuffer` and writes `_tempBuffer`, and an odd count
        // does the reverse, so the shader never reads the image it is writing.
        const bool isEven = _iterationCount % 2 == 0;
        RenderTexture* target = isEven ? _tempBuffer : _accumulationBuffer;
        SetInputs(*Material(), isEven ? _accumulationBuffer : _tempBuffer);
        Graphics::Blit(&source, target, Material());
        Graphics::Blit(target, &destination);
    }
    ++_iterationCount;
}

/// Without a velocity shader of its own, it takes the one that the velocity manager answers.
void AmortizedAA::Initialize() {
    _isInitialized = true;
    _camera = Owner().GetComponent<Camera>();
    VelocityManager* manager = velocityShader ? nullptr : VelocityManager::Instance();
    _velocityBuffer.emplace(_camera, manager ? manager->VelocityShader() : velocityShader);
}

VelocityBuffer& AmortizedAA::Velocity() {
    if (!_isInitialized) {
        Initialize();
    }
    // The accessors for the projection matrix also come through here, so they work before
    // `FirstUpdate` has run.
    return *_velocityBuffer;
}

void AmortizedAA::StartHistory(RenderTexture& source) {
    ResetAccumulation();
    const bool hasHalfFloat = RenderTexture::Supports(TargetFormat::RgbaHalf);
    for (Shared<RenderTexture>* image : {&_tempBuffer, &_accumulationBuffer}) {
        *image =
            RenderTexture::Borrow(TargetDescription{source.Width(), source.Height(), 0,
                                                    RenderTexture::DefaultFormat(hasHalfFloat)},
                                  false);
        // Both images get the frame, because the count is not reset and either one may be read
        // first.
        Graphics::Blit(&source, *image);
    }
}

void AmortizedAA::SetInputs(platform::Material& material, RenderTexture* history) {
    material.SetKeyword("VELOCITY_DILATE", DilateVelocity);
    // The three clamp keywords test one setting against different values, so at most one is on.
    material.SetKeyword("CLAMP_RGB", ClampTechnique == ClampStrategy::RGB_min_max);
    material.SetKeyword("CLAMP_YUV", ClampTechnique == ClampStrategy::YCoCg_min_max);
    material.SetKeyword("CLIP_YUV", ClampTechnique == ClampStrategy::YCoCg_clip);
    material.SetKeyword("UNFILTERED", Debug2 == kIdentity);
    material.SetTexture("_SubTex00", history);
    material.SetTexture("_VelocityTex", Velocity().Buffer());
    material.SetFloat("_IterationCount", static_cast<float>(_iterationCount));
    material.SetVector("_BlurTreshhold",
                       {VelocityBlurTreshhold, SignalBlurTreshhold, MissBlurTreshhold, 0});
    // An unknown filter number gives no matrix, and the material then keeps the one it had.
    if (const auto filter = FilterMatrix(Debug2, Velocity().JitterVal, Sharpen1)) {
        material.SetMatrix("_FilterMatrix", *filter);
    }
}

void AmortizedAA::Describe(TypeBuilder<AmortizedAA>& type) {
    using Self = AmortizedAA;
    // Each name is text apart from the member it stands for, so renaming a member does not change
    // it. `ProjectionMatrix` is a property, so writing it runs the setter.
    type.Base<AmortizedImageEffectBase>()
        .Field("_jittering", &Self::_jittering)
        .Field("ClampTechnique", &Self::ClampTechnique)
        .Field("VelocityBlurTreshhold", &Self::VelocityBlurTreshhold)
        .Field("SignalBlurTreshhold", &Self::SignalBlurTreshhold)
        .Field("MissBlurTreshhold", &Self::MissBlurTreshhold)
        .Field("DilateVelocity", &Self::DilateVelocity)
        .Field("velocityShader", &Self::velocityShader)
        .Field("debugVelocityShader", &Self::debugVelocityShader)
        .Field("DebugVelocity", &Self::DebugVelocity)
        .Field("Debug2", &Self::Debug2)
        .Field("Sharpen1", &Self::Sharpen1)
        .Property("ProjectionMatrix", &Self::ProjectionMatrix, &Self::SetProjectionMatrix)
        .Handler("ResetAccumulation", &Self::ResetAccumulation)
        .Handler("ResetProjectionMatrix", &Self::ResetProjectionMatrix);
}

}
