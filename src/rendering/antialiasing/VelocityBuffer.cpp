/*
 * Writes an image of per-pixel motion for a jittered camera. UpdateMatrices moves the current
 * matrices into the previous ones and jitters the camera; RenderVelocityBuffer then relies on
 * those matrices, fills the image with camera motion and draws moving objects over it.
 * RevertCameraJitter puts back the projection that UpdateMatrices read. UpdateMatrices belongs
 * once in a frame, since a second call would make the previous matrices equal to the current ones.
 */
#include "rendering/antialiasing/VelocityBuffer.h"

#include "platform/base/Log.h"
#include "platform/scene/Transform.h"
#include "rendering/antialiasing/PreviousState.h"
#include "rendering/effects/DrawSlotsNow.h"

namespace orvanta {

using namespace platform;
using Pass = VelocityBuffer::VelocityShaderPass;

namespace {

/// A camera that did not move: each component of its matrix is the same to within 1e-10.
bool Rests(const Matrix4& now, const Matrix4& before) {
    constexpr double kStill = 1e-10;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            if (std::abs(static_cast<double>(now[column][row]) - before[column][row]) >= kStill) {
                return false;
            }
        }
    }
    return true;
}

// Replace takes the first pass and Write the second: for a rigid mesh these are passes 2 and 1.
int PassFor(const MoveableDeclaration& declaration, Pass replace, Pass write) {
    return static_cast<int>(declaration.drawType == MoveableDeclaration::DrawType::Replace ? replace
                                                                                           : write);
}

}

// Both materials share one shader and differ in the keyword, so each draw picks a material instead
// of switching the keyword.
VelocityBuffer::VelocityBuffer(Camera* camera, Shader* velocityShader)
    : _camera(camera),
      _velocityMat(MakeShared<Material>(velocityShader)),
      _velocityMatUV(MakeShared<Material>(velocityShader)) {
    _velocityMatUV->SetKeyword("UV_VELOCITY", true);
}

void VelocityBuffer::UpdateMatrices() {
    // Must come before the projection is read: the camera may still carry the last jitter, which
    // would otherwise end up in P and be applied twice.
    ApplyOwnProjection();
    V_Prev = std::exchange(V, _camera->ViewMatrix());
    P_Prev = std::exchange(P, _camera->ProjectionMatrix());
    VP_Prev_Jitter = Jitter * P_Prev * V_Prev;
    _camera->SetProjectionMatrix(Jitter * P);
}

void VelocityBuffer::RevertCameraJitter() {
    _camera->SetProjectionMatrix(P);
}

void VelocityBuffer::RenderVelocityBuffer(RenderTexture& source) {
    // Without a buffer nothing is drawn, and the objects' stored previous states do not advance
    // either.
    if (!EnsureBuffer(source.Size())) {
        return;
    }
    const Matrix4 now = Jitter * P * V;
    // In single precision, the inverse alone would move distant pixels.
    const glm::dmat4 inverse = glm::inverse(glm::dmat4(now));
    // For a resting camera the exact identity is used below, because the product of a matrix and
    // its rounded inverse is only nearly the identity and would give still pixels a slight motion.
    const bool rests = Rests(now, VP_Prev_Jitter);
    _velocityMat->SetMatrix("_VP_I", inverse);
    _velocityMat->SetMatrix("_VP", now);
    _velocityMat->SetMatrix("_VP_Prev", VP_Prev_Jitter);
    // Leads from this frame's clip space back to the world through the inverse, and from there to
    // the previous frame's clip space.
    _velocityMat->SetMatrix("_ToPrevClipSpace",
                            rests ? Matrix4(1) : Matrix4(glm::dmat4(VP_Prev_Jitter) * inverse));
    _velocityMat->SetFloat("_velocityScale", VelocityScale);
    _velocityMatUV->SetFloat("_velocityScale", VelocityScale);
    // Has to precede the objects, since it covers the whole image and would erase their motion.
    Graphics::Blit(&source, _velcoityBuffer, _velocityMat, static_cast<int>(Pass::Reconstruction));

    VelocityManager* manager = VelocityManager::Instance();
    if (!manager) {
        return;
    }
    for (const MoveableDeclaration* declaration : manager->GetMoveableDeclarations()) {
        Renderer* renderer = declaration ? declaration->Owner().GetComponent<Renderer>() : nullptr;
        // A renderer out of view is skipped with its stored state untouched, so its next motion is
        // measured from the last time it was drawn.
        if (!renderer || !renderer->IsVisible()) {
            continue;
        }
        if (auto* rigid = dynamic_cast<MeshRenderer*>(renderer)) {
            DrawRigid(*rigid, *declaration);
        } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
            DrawSkinned(*skinned, *declaration);
        }
    }
    // Meshes handed in by code bring their own previous transform, so no component has to remember
    // it. They use the rigid Write pass.
    for (const VelocityManager::DrawMeshInfo& info : manager->GetDrawMeshInfoList()) {
        if (info.mesh) {
            SetPreviousModel(info.transform_prev);
            Graphics::DrawMeshNow(*info.mesh, info.transform, *_velocityMat, info.index,
                                  static_cast<int>(Pass::DrawRigid));
        }
    }
}

// Between UpdateMatrices and RevertCameraJitter, the camera's own matrix includes the jitter; a
// custom one is returned without it.
Matrix4 VelocityBuffer::projectionMatrix() const {
    if (_useCustomProjectionMatrix) {
        return _customProjectionMatrix;
    }
    return _camera ? _camera->ProjectionMatrix() : P;
}

// Only stores the matrix; the camera receives it at the next UpdateMatrices or Disable.
// ResetProjectionMatrix, in contrast, acts on the camera at once.
void VelocityBuffer::SetProjectionMatrix(const Matrix4& matrix) {
    _customProjectionMatrix = matrix;
    _useCustomProjectionMatrix = true;
}

void VelocityBuffer::ResetProjectionMatrix() {
    _useCustomProjectionMatrix = false;
    ApplyOwnProjection();
}

void VelocityBuffer::Disable() {
    // The member is emptied as the image is given back, so a repeated Disable can't return the
    // same image twice.
    RenderTexture::Return(std::exchange(_velcoityBuffer, nullptr));
    ApplyOwnProjection();
}

void VelocityBuffer::ApplyOwnProjection() {
    if (_camera && _useCustomProjectionMatrix) {
        _camera->SetProjectionMatrix(_customProjectionMatrix);
    } else if (_camera) {
        _camera->ResetProjectionMatrix();
    }
}

/// As large as the camera's image, which is smaller than its pixels with dynamic resolution.
bool VelocityBuffer::EnsureBuffer(Vector2 size) {
    if (_velcoityBuffer && _velcoityBuffer->Size() == size) {
        return true;
    }
    RenderTexture::Return(std::exchange(_velcoityBuffer, nullptr));
    using enum TargetFormat;
    // Tried from the smallest pixel upwards: 4, 8, 8 and 16 bytes. The first supported format
    // wins.
    for (const TargetFormat format : {RgHalf, RgFloat, RgbaHalf, RgbaFloat}) {
        if (RenderTexture::Supports(format)) {
            _velcoityBuffer = RenderTexture::Borrow(
                TargetDescription{static_cast<int>(size.x), static_cast<int>(size.y), 0, format},
                false);
            return true;
        }
    }
    _velcoityBuffer = nullptr;
    Log::Error("No supported velocity render texture format.");
    return false;
}

void VelocityBuffer::DrawRigid(MeshRenderer& renderer, const MoveableDeclaration& declaration) {
    Mesh* mesh = renderer.SharedMesh();
    if (!mesh) {
        return;
    }
    auto& previous = renderer.Owner().GetOrAddComponent<PreviousTransform>();
    // The old matrix must be handed over before SwapTransform overwrites it with the current one.
    SetPreviousModel(previous.ModelMatrix_Prev);
    previous.SwapTransform();
    if (declaration.enableUVAnimation) {
        // If the offset moves from 0.25 to 0.3 at an unchanged scale, the difference is (0, 0,
        // 0.05, 0).
        Graphics::Globals().SetVector("_uv_ST_diff",
                                      previous.GetCurrentUVST() - previous.UV_ST_Prev);
        previous.SwapUV();
    }
    DrawSlotsNow(renderer, *mesh, previous.GetCurrentTransform(),
                 declaration.enableUVAnimation ? *_velocityMatUV : *_velocityMat,
                 PassFor(declaration, Pass::ReplaceRigid, Pass::DrawRigid));
}

void VelocityBuffer::DrawSkinned(SkinnedMeshRenderer& renderer,
                                 const MoveableDeclaration& declaration) {
    Matrix4 previousModel;
    // One call bakes the pose, fetches the previous matrix and stores the current state for the
    // next draw.
    Mesh& mesh =
        renderer.Owner().GetOrAddComponent<PreviousMesh>().GetRenderMeshAndSwap(previousModel);
    SetPreviousModel(previousModel);
    DrawSlotsNow(renderer, mesh, renderer.GetTransform().LocalToWorld(), *_velocityMat,
                 PassFor(declaration, Pass::ReplaceSkinned, Pass::DrawSkinned));
}

void VelocityBuffer::SetPreviousModel(const Matrix4& model) const {
    // Set globally so that it reaches both materials. Each draw replaces it, so it has to be set
    // right before the mesh it belongs to.
    Graphics::Globals().SetMatrix("_MatrixMVP_Prev", VP_Prev_Jitter * model);
}

}
