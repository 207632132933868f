/*
 * Builds and edits camera projection matrices, works on clip planes, packs a float into colour
 * channels, copies settings between cameras and reads rendered pictures back into textures. The
 * functions keep no state between calls; what they change is the camera, target or object passed
 * in. A full read-back borrows a render target, renders into it, copies it through one or two more
 * pooled targets into a readable texture and then returns the borrowed ones. The perspective
 * matrix and the depth formula share one convention, with clip depth -1 at the near plane and 1 at
 * the far plane.
 */
#include "core/graphics/CameraHelper.h"

#include "core/math/MathHelper.h"
#include "platform/base/Log.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vectors.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

using namespace platform;
using ResolveFlags = CameraHelper::ERenderTextureResolveFlags;

namespace {

constexpr float kDigit = 255;
const Vector4 kDigitScales(1, 255, 65025, 16581375);

// Moves the near-plane window by 2 * offset half sizes without resizing it, so the field of view
// stays the same. With half.x = 2 and offset.x = 0.25 the edges are -1 and 3 instead of -2 and 2,
// which puts the view axis a quarter of the way across.
Matrix4 ShiftedPerspective(const Camera& camera, float fov, Vector2 offset) {
    const float halfHeight = camera.NearClip() * std::tan(fov * 0.5f * kDegreesToRadians);
    const Vector2 half(halfHeight * camera.Aspect(), halfHeight);
    const Vector2 low = (2.0f * offset - 1.0f) * half;
    const Vector2 high = (2.0f * offset + 1.0f) * half;
    return CameraHelper::PerspectiveOffCenter(low.x, high.x, low.y, high.y, camera.NearClip(),
                                              camera.FarClip());
}

Vector4 Digits(float value) {
    const Vector4 scaled = kDigitScales * value;
    return {MathHelper::Frac(scaled.x), MathHelper::Frac(scaled.y), MathHelper::Frac(scaled.z),
            MathHelper::Frac(scaled.w)};
}

}

// The four edges are measured on the near plane, and the view is right-handed, looking down -z.
Matrix4 CameraHelper::PerspectiveOffCenter(float left, float right, float bottom, float top,
                                           float near, float far) {
    return glm::frustumRH_NO(left, right, bottom, top, near, far);
}

void CameraHelper::PerspectiveOffCenter(Camera* camera, Vector2 offset) {
    if (camera) {
        camera->SetProjectionMatrix(GetPerspectiveMatrix(*camera, offset));
    }
}

// A shift leaves matrix[1][1] alone, so applying the same offset again gives the same matrix
// rather than shifting further. The horizontal scale is rebuilt from Aspect(), not taken from the
// current matrix.
Matrix4 CameraHelper::GetPerspectiveMatrix(const Camera& camera, Vector2 offset) {
    return ShiftedPerspective(camera, GetFieldOfViewFromProjectionMatrix(camera), offset);
}

void CameraHelper::PerspectiveOffCenter2(Camera* camera, float fov) {
    if (camera) {
        camera->SetProjectionMatrix(ShiftedPerspective(*camera, fov, Vector2(0)));
    }
}

float CameraHelper::GetFoV(const Matrix4& matrix) {
    // In a perspective matrix, matrix[1][1] is 1 / tan(fov / 2), so a scale of 1 gives 2 * 45 = 90
    // degrees.
    return 2 * std::atan(1 / matrix[1][1]) * kRadiansToDegrees;
}

void CameraHelper::SetFoV(float fov, Matrix4& matrix) {
    matrix[1][1] = 1 / std::tan(fov / (2 * kRadiansToDegrees));
}

float CameraHelper::GetFieldOfViewFromProjectionMatrix(const Camera& camera) {
    return GetFoV(camera.ProjectionMatrix());
}

void CameraHelper::SetFieldOfViewToProjectionMatrix(Camera& camera, float fov) {
    Matrix4 matrix = camera.ProjectionMatrix();
    SetFoV(fov, matrix);
    camera.SetProjectionMatrix(matrix);
}

std::array<Plane, 6> CameraHelper::GetFrustumPlanes(const Matrix4& matrix) {
    const std::array<Vector4, 6> sides{
        {{1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}, {0, 0, -1, -1}, {0, 0, 1, 1}}};
    std::array<Plane, 6> planes;
    std::ranges::transform(sides, planes.begin(), [&](const Vector4& side) {
        const Vector4 plane = matrix * side;
        return Plane{Normalized(Vector3(plane)), plane.w};
    });
    return planes;
}

float CameraHelper::CalcMaxDistanceToBounds(const Camera& camera, const Bounds& box) {
    // Starting from the lowest float, not 0, keeps the result negative for a box whose corners all
    // have a negative z.
    float farthest = -kLargestFloat;
    for (const Vector3& corner : box.Corners()) {
        farthest = std::max(farthest, camera.WorldToViewportPoint(corner).z);
    }
    return farthest;
}

Vector3 CameraHelper::GetClipPlaneNormal(EClipPlane side) {
    const Vector3 normals[] = {-kUp, -kRight, kRight, kUp, kForward, -kForward};
    // The cast turns a negative value into a huge one, so this one comparison rejects both ends
    // before the table is indexed.
    if (static_cast<std::size_t>(side) >= std::size(normals)) {
        throw std::logic_error("The clip plane " + orvanta::EnumName(side) + " is not implemented");
    }
    return normals[static_cast<int>(side)];
}

Vector4 CameraHelper::GetOffsetClipPlane(EClipPlane side, float offset) {
    return {GetClipPlaneNormal(side), offset};
}

// Planes need the inverse transpose of the matrix that moves the points, so that points on the
// plane still satisfy its equation afterwards. The caller passes it ready made.
Vector4 CameraHelper::TransformClipPlane(Vector4 plane, const Matrix4& inverseTransposeMatrix) {
    return inverseTransposeMatrix * plane;
}

Vector3 CameraHelper::IntersectionPoint(Vector4 first, Vector4 second, Vector4 third) {
    const Vector4 origin(0, 0, 0, 1);
    // As rows, the planes map the wanted point to (0, 0, 0, 1), so the inverse applied to that
    // vector gives the point back. The planes x = 1, y = 2 and z = 3 give (1, 2, 3); if two are
    // parallel, the matrix has no inverse.
    return glm::inverse(glm::transpose(Matrix4(first, second, third, origin))) * origin;
}

Vector2 CameraHelper::ScreenToClipSpace(Vector2 screenPoint, const Camera& camera) {
    // Counts from the pixel rectangle's own corner: x = 200 in a width of 800 gives -0.5.
    return screenPoint / camera.PixelRect().Size() * 2.0f - 1.0f;
}

Vector3 CameraHelper::ScreenToClipSpace(Vector2 screenPoint, float viewDepth,
                                        const Camera& camera) {
    const float near = camera.NearClip();
    const float far = camera.FarClip();
    // With near 1 and far 3 the depth is 2 - 3 / viewDepth, so 1 gives -1, 2 gives 0.5 and 3 gives
    // 1. viewDepth must not be 0.
    return {ScreenToClipSpace(screenPoint, camera),
            (far + near) / (far - near) + 1 / viewDepth * (-2 * far * near / (far - near))};
}

Vector4 CameraHelper::NormalizePlane(Vector4 plane) {
    // Dividing w too keeps the plane where it is: (0, 0, 2, -6) becomes (0, 0, 1, -3), still z =
    // 3. The normal must not be zero.
    return plane / glm::length(Vector3(plane));
}

Vector3 CameraHelper::GetPointOnPlane(Vector4 plane) {
    return {0, 0, -plane.w / plane.z};
}

Vector4 CameraHelper::MakePlaneTouchAffine(Vector4 plane, Vector3 point) {
    return {Vector3(plane), -glm::dot(Vector3(plane), point)};
}

// The position comes from GetPointOnPlane, which divides by plane.z, so the plane must not run
// parallel to the z axis.
void CameraHelper::SetGOPlane(SceneObject& object, Vector4 plane) {
    object.GetTransform().SetPosition(GetPointOnPlane(plane));
    object.GetTransform().SetRotation(FromToRotation(kUp, plane));
}

Color CameraHelper::EncodeFloatRGBA(float value) {
    const Vector4 digits = Digits(value);
    // Taking out the next channel's share leaves red, green and blue as multiples of 1/255, which
    // eight bits can hold. For 0.5, red is 0.5 - 0.5 / 255 = 127 / 255.
    return Color::FromVector(digits - Vector4(digits.y, digits.z, digits.w, digits.w) / kDigit);
}

float CameraHelper::DecodeFloatRGBA(Color color) {
    // The weights 1, 1/255, 1/65025 and so on add back the shares that encoding took out, so the
    // sum returns to the value but for a tiny remainder.
    return glm::dot(color.ToVector(), 1.0f / kDigitScales);
}

Color CameraHelper::EncodeFloatRG(float value) {
    const Vector4 digits = Digits(value);
    const float coarse = digits.x - digits.y / kDigit;
    return {coarse, digits.y, coarse, digits.y};
}

float CameraHelper::DecodeFloatRG(float r, float g) {
    return r + g / kDigit;
}

void CameraHelper::CopyCameraSettings(const Camera& source, Camera& target) {
    target.CopyFrom(source);
    target.SetProjectionMatrix(source.ProjectionMatrix());
}

void CameraHelper::CopyCameraSettingsManual(const Camera* source, Camera* target,
                                            ECameraCopyFlags flags) {
    if (!source || !target) {
        return;
    }
    // std::invoke takes member functions and static ones alike, which lets FieldOfView go through
    // the two matrix helpers; these change only the vertical scale of the target's matrix.
    const auto copy = [&](ECameraCopyFlags flag, auto get, auto set) {
        if (HasFlag(flags, flag)) {
            std::invoke(set, *target, std::invoke(get, *source));
        }
    };
    using enum ECameraCopyFlags;
    copy(ClearFlags, &Camera::ClearMode, &Camera::SetClearMode);
    copy(Background, &Camera::BackgroundColor, &Camera::SetBackgroundColor);
    copy(CullingMask, &Camera::CullingMask, &Camera::SetCullingMask);
    copy(Projection, &Camera::Orthographic, &Camera::SetOrthographic);
    copy(FieldOfView, &GetFieldOfViewFromProjectionMatrix, &SetFieldOfViewToProjectionMatrix);
    copy(ClippingPlaneNear, &Camera::NearClip, &Camera::SetNearClip);
    copy(ClippingPlaneFar, &Camera::FarClip, &Camera::SetFarClip);
    copy(ViewportRect, &Camera::Viewport, &Camera::SetViewport);
    copy(Depth, &Camera::Depth, &Camera::SetDepth);
    copy(RenderingPath, &Camera::RenderingPath, &Camera::SetRenderingPath);
    copy(TargetTexture, &Camera::Target, &Camera::SetTarget);
    copy(OcclusionCulling, &Camera::OcclusionCulling, &Camera::SetOcclusionCulling);
    copy(AllowHDR, &Camera::AllowHdr, &Camera::SetAllowHdr);
    copy(AllowMSAA, &Camera::AllowMultisampling, &Camera::SetAllowMultisampling);
    copy(AllowDynamicResolution, &Camera::AllowDynamicResolution,
         &Camera::SetAllowDynamicResolution);
    copy(TargetDisplay, &Camera::TargetDisplay, &Camera::SetTargetDisplay);
}

bool CameraHelper::CameraIsHDR(const Camera* camera) {
    return camera && camera->AllowHdr();
}

// A temporary target goes back through ReleaseTemporaryRenderTexture, and one made here is ended
// with ReleaseRenderTexture. Borrowing can yield null, which callers have to check.
Shared<RenderTexture> CameraHelper::GetRenderTexture(const Camera& camera, int width, int height,
                                                     bool isTemporary) {
    TargetDescription description{width, height, kDepthBits,
                                  RenderTexture::DefaultFormat(camera.AllowHdr())};
    if (!isTemporary) {
        return MakeShared<RenderTexture>(description);
    }
    description.samples = std::max(Quality::Settings().antiAliasing, 1);
    return RenderTexture::Borrow(description);
}

void CameraHelper::ReleaseTemporaryRenderTexture(RenderTexture* target) {
    RenderTexture::Return(target);
}

void CameraHelper::ReleaseRenderTexture(RenderTexture* target) {
    if (target) {
        target->Destroy();
    }
}

Shared<Texture2D> CameraHelper::GetRenderTextureReadTexture(int width, int height,
                                                            ResolveFlags flags) {
    const PixelFormat bytes =
        HasFlag(flags, ResolveFlags::SaveWithAlpha) ? PixelFormat::Rgba8 : PixelFormat::Rgb8;
    // SaveHDR decides first: with it the texture is RgbaFloat whether or not SaveWithAlpha is set.
    return MakeShared<Texture2D>(
        width, height, HasFlag(flags, ResolveFlags::SaveHDR) ? PixelFormat::RgbaFloat : bytes);
}

void CameraHelper::RenderCameraToRenderTexture(Camera& camera, RenderTexture* target) {
    if (!target) {
        return;
    }
    // The shared handle keeps the earlier target alive while the camera points elsewhere, so that
    // it can be put back.
    const Shared<RenderTexture> before = camera.Target();
    camera.SetTarget(target);
    camera.Render();
    camera.SetTarget(before);
}

Shared<Texture2D> CameraHelper::RenderCameraToTexture(Camera& camera, int width, int height,
                                                      ResolveFlags flags, Material* unpremultiply) {
    const Shared<RenderTexture> target = GetRenderTexture(camera, width, height, true);
    // Past the content budget there is no target, and no picture.
    if (!target) {
        return nullptr;
    }
    RenderCameraToRenderTexture(camera, target);
    const Shared<Texture2D> texture = ResolveRenderingData(*target, flags, unpremultiply);
    // The target may go back to the pool only now, after its pixels have been read.
    ReleaseTemporaryRenderTexture(target);
    return texture;
}

// Borrows and returns nothing, so one ResolveData can serve many calls and its targets stay the
// caller's to return. With a null target both steps do nothing.
void CameraHelper::RenderCameraToTexture(Camera& camera, RenderTexture* target,
                                         const ResolveData& data, Material* unpremultiply) {
    RenderCameraToRenderTexture(camera, target);
    ResolveRenderingData(target, data, unpremultiply);
}

Shared<Texture2D> CameraHelper::ResolveRenderingData(RenderTexture& target, ResolveFlags flags,
                                                     Material* unpremultiply) {
    // Without the material, the target that it would draw into is not borrowed: at the largest
    // sizes it would take as much as the picture itself.
    const bool keepsAlpha =
        HasFlag(flags, ResolveFlags::SaveHDR) || HasFlag(flags, ResolveFlags::PremultiplyAlpha);
    if (!keepsAlpha && !unpremultiply) {
        Log::Warning(
            "[CameraHelper.ResolveRenderingData] requested unpremultiplied alpha but not "
            "blit material set");
    }
    // Adding PremultiplyAlpha makes GetResolveRenderingData leave out the unpremultiply target. It
    // does not alter the format of the texture read, which depends on the other two flags.
    const ResolveData data = GetResolveRenderingData(
        target, unpremultiply ? flags : flags | ResolveFlags::PremultiplyAlpha);
    ResolveRenderingData(&target, data, unpremultiply);
    RenderTexture::Return(data.resolve);
    RenderTexture::Return(data.unpremultiply);
    // A resolve target that the content budget refused leaves nothing read.
    return data.resolve ? data.read : nullptr;
}

void CameraHelper::ResolveRenderingData(RenderTexture* target, const ResolveData& data,
                                        Material* unpremultiply) {
    if (!target || !data.resolve || !data.read) {
        return;
    }
    const Shared<RenderTexture> active = Graphics::ActiveTarget();
    // This step has to precede the copy into data.resolve, and redirecting the local pointer makes
    // that copy read the unpremultiplied picture. If either part is null, the target is copied as
    // it is.
    if (data.unpremultiply && unpremultiply) {
        Graphics::Blit(target, data.unpremultiply, unpremultiply);
        target = data.unpremultiply;
    }
    Graphics::Blit(target, data.resolve);
    // ReadPixels is given no source target, so it has to follow the blit into data.resolve and
    // precede the restoring of the active target.
    data.read->ReadPixels(Rect::FromMinMax(Vector2(0), data.resolve->Size()));
    Graphics::SetActiveTarget(active);
}

CameraHelper::ResolveData CameraHelper::GetResolveRenderingData(const RenderTexture& target,
                                                                ResolveFlags flags) {
    const auto borrow = [&](TargetFormat format) {
        return RenderTexture::Borrow({target.Width(), target.Height(), 0, format});
    };
    const bool isHdr = HasFlag(flags, ResolveFlags::SaveHDR);
    const bool keepsAlpha = isHdr || HasFlag(flags, ResolveFlags::PremultiplyAlpha);
    ResolveData data{borrow(isHdr ? TargetFormat::RgbaFloat : TargetFormat::Rgba8)};
    // Refused by the content budget, with its error, nothing more is asked for.
    if (data.resolve) {
        // Using the target's own format keeps its precision until the final copy into the resolve
        // format.
        data.unpremultiply = keepsAlpha ? nullptr : borrow(target.Format());
        data.read = GetRenderTextureReadTexture(target.Width(), target.Height(), flags);
    }
    return data;
}

std::size_t CameraHelper::ResolveBytes(std::size_t pixels, std::size_t pixelBytes,
                                       ResolveFlags flags) {
    const bool isHdr = HasFlag(flags, ResolveFlags::SaveHDR);
    const bool keepsAlpha = isHdr || HasFlag(flags, ResolveFlags::PremultiplyAlpha);
    // The resolve target and the picture read from it, in one format, and the unpremultiplied
    // copy in the target's own.
    const std::size_t resolve = isHdr ? 16 : 4;
    // The flag tests mirror those in GetResolveRenderingData and must change with them. For 1000
    // pixels of 8 bytes, no flags give 1000 * (8 + 8) = 16000 bytes and SaveHDR gives 1000 * 32 =
    // 32000. An Rgb8 picture is counted at 4 bytes a pixel as well.
    return pixels * (2 * resolve + (keepsAlpha ? 0 : pixelBytes));
}

}
