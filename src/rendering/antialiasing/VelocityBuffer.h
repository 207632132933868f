#pragma once

#include "platform/render/camera/Camera.h"
#include "platform/render/texture/RenderTexture.h"
#include "rendering/antialiasing/VelocityManager.h"

namespace orvanta {

/// Keeps the matrices of a jittered camera, and draws how far each pixel has moved since the frame
/// before: first by the camera's motion, then by that of the objects declared as moving.
class VelocityBuffer {
public:
    /// The numbers are the shader's passes.
    enum class VelocityShaderPass {
        Reconstruction = 0,
        DrawRigid = 1,
        DrawSkinned = 3,
        ReplaceRigid = 2,
        ReplaceSkinned = 4,
    };

    VelocityBuffer(platform::Camera* camera, platform::Shader* velocityShader);

    /// Before the camera culls, with `Jitter` set: gives it the jittered projection.
    void UpdateMatrices();
    void RevertCameraJitter();
    void RenderVelocityBuffer(platform::RenderTexture& source);
    platform::RenderTexture* Buffer() const { return _velcoityBuffer; }
    /// What the camera's own motion is drawn with.
    const platform::Material& VelocityMaterial() const { return *_velocityMat; }

    /// One that is set takes the place of the camera's automatic one.
    Matrix4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4& matrix);
    void ResetProjectionMatrix();

    /// Frees the image and leaves the camera without jitter.
    void Disable();
    void Dispose() { Disable(); }

    Matrix4 V{1};
    Matrix4 P{1};
    Matrix4 Jitter{1};
    Vector2 JitterVal{0};
    Matrix4 V_Prev{1};
    Matrix4 P_Prev{1};
    /// With this frame's jitter, which therefore causes no motion.
    Matrix4 VP_Prev_Jitter{1};
    float VelocityScale = 1;

private:
    void ApplyOwnProjection();
    bool EnsureBuffer(Vector2 size);
    void DrawRigid(platform::MeshRenderer& renderer, const MoveableDeclaration& declaration);
    void DrawSkinned(platform::SkinnedMeshRenderer& renderer,
                     const MoveableDeclaration& declaration);
    void SetPreviousModel(const Matrix4& model) const;

    Ref<platform::Camera> _camera;
    Shared<platform::Material> _velocityMat;
    Shared<platform::Material> _velocityMatUV;
    Shared<platform::RenderTexture> _velcoityBuffer;
    Matrix4 _customProjectionMatrix{1};
    bool _useCustomProjectionMatrix = false;
};

}
