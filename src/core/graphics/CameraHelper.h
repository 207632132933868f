#pragma once

#include "platform/base/Enum.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/render/texture/Texture2D.h"

#include <array>

namespace orvanta {

namespace platform {
class Material;
}

/// Projections, planes, packed numbers and read-back for cameras. Angles are degrees, and a plane
/// (x, y, z, w) holds the points p with dot(xyz, p) + w = 0.
class CameraHelper {
public:
    enum class EClipPlane { Top, Left, Right, Bottom, Near, Far };

    enum class ECameraCopyFlags {
        ClearFlags = 1 << 0,
        Background = 1 << 1,
        CullingMask = 1 << 2,
        Projection = 1 << 3,
        FieldOfView = 1 << 4,
        ClippingPlaneNear = 1 << 5,
        ClippingPlaneFar = 1 << 6,
        ViewportRect = 1 << 7,
        Depth = 1 << 8,
        RenderingPath = 1 << 9,
        TargetTexture = 1 << 10,
        OcclusionCulling = 1 << 11,
        AllowHDR = 1 << 12,
        AllowMSAA = 1 << 13,
        AllowDynamicResolution = 1 << 14,
        TargetDisplay = 1 << 15,
    };
    friend void EnableFlags(ECameraCopyFlags);

    enum class ERenderTextureResolveFlags { SaveHDR = 1, SaveWithAlpha = 2, PremultiplyAlpha = 4 };
    friend void EnableFlags(ERenderTextureResolveFlags);

    /// What repeated read-backs of like targets need. The two targets are pooled ones.
    struct ResolveData {
        Shared<platform::RenderTexture> resolve;
        Shared<platform::RenderTexture> unpremultiply;
        Shared<platform::Texture2D> read;
    };

    static constexpr int kDepthBits = 24;

    static Matrix4 PerspectiveOffCenter(float left, float right, float bottom, float top,
                                        float near, float far);
    /// Moves the view axis to 0.5 - offset of the screen, keeping the matrix's field of view.
    static void PerspectiveOffCenter(platform::Camera* camera, Vector2 offset);
    static Matrix4 GetPerspectiveMatrix(const platform::Camera& camera, Vector2 offset);
    static void PerspectiveOffCenter2(platform::Camera* camera, float fov);
    static float GetFoV(const Matrix4& matrix);
    /// Changes the vertical scale only.
    static void SetFoV(float fov, Matrix4& matrix);
    static float GetFieldOfViewFromProjectionMatrix(const platform::Camera& camera);
    static void SetFieldOfViewToProjectionMatrix(platform::Camera& camera, float fov);

    static std::array<platform::Plane, 6> GetFrustumPlanes(const Matrix4& matrix);
    static float CalcMaxDistanceToBounds(const platform::Camera& camera,
                                         const platform::Bounds& box);
    static Vector3 GetClipPlaneNormal(EClipPlane side);
    static Vector4 GetOffsetClipPlane(EClipPlane side, float offset);
    static Vector4 TransformClipPlane(Vector4 plane, const Matrix4& inverseTransposeMatrix);
    static Vector3 IntersectionPoint(Vector4 first, Vector4 second, Vector4 third);
    static Vector2 ScreenToClipSpace(Vector2 screenPoint, const platform::Camera& camera);
    static Vector3 ScreenToClipSpace(Vector2 screenPoint, float viewDepth,
                                     const platform::Camera& camera);
    static Vector4 NormalizePlane(Vector4 plane);
    /// Where the plane meets the z axis.
    static Vector3 GetPointOnPlane(Vector4 plane);
    static Vector4 MakePlaneTouchAffine(Vector4 plane, Vector3 point);
    static void SetGOPlane(platform::SceneObject& object, Vector4 plane);

    /// For values from 0 up to, but not including, 1.
    static Color EncodeFloatRGBA(float value);
    static float DecodeFloatRGBA(Color color);
    /// Blue and alpha repeat red and green.
    static Color EncodeFloatRG(float value);
    static float DecodeFloatRG(float r, float g);

    /// All settings, the projection as it is now, and the pose.
    static void CopyCameraSettings(const platform::Camera& source, platform::Camera& target);
    static void CopyCameraSettingsManual(const platform::Camera* source, platform::Camera* target,
                                         ECameraCopyFlags flags);
    static bool CameraIsHDR(const platform::Camera* camera);

    /// A temporary one is pooled and multisampled as the quality level says.
    static Shared<platform::RenderTexture> GetRenderTexture(const platform::Camera& camera,
                                                            int width, int height,
                                                            bool isTemporary);
    static void ReleaseTemporaryRenderTexture(platform::RenderTexture* target);
    static void ReleaseRenderTexture(platform::RenderTexture* target);
    static Shared<platform::Texture2D> GetRenderTextureReadTexture(
        int width, int height, ERenderTextureResolveFlags flags);
    static void RenderCameraToRenderTexture(platform::Camera& camera,
                                            platform::RenderTexture* target);
    static Shared<platform::Texture2D> RenderCameraToTexture(platform::Camera& camera, int width,
                                                             int height,
                                                             ERenderTextureResolveFlags flags,
                                                             platform::Material* unpremultiply);
    static void RenderCameraToTexture(platform::Camera& camera, platform::RenderTexture* target,
                                      const ResolveData& data, platform::Material* unpremultiply);
    static Shared<platform::Texture2D> ResolveRenderingData(platform::RenderTexture& target,
                                                            ERenderTextureResolveFlags flags,
                                                            platform::Material* unpremultiply);
    /// Reads `target` into `data.read`.
    static void ResolveRenderingData(platform::RenderTexture* target, const ResolveData& data,
                                     platform::Material* unpremultiply);
    static ResolveData GetResolveRenderingData(const platform::RenderTexture& target,
                                               ERenderTextureResolveFlags flags);
    /// What GetResolveRenderingData borrows and makes for a target of the size whose pixels take
    /// `pixelBytes`: at most, as the unpremultiplying target is left out without its material.
    static std::size_t ResolveBytes(std::size_t pixels, std::size_t pixelBytes,
                                    ERenderTextureResolveFlags flags);
};

}
