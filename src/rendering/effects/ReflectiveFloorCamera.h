#pragma once

#include "core/graphics/MaterialAccess.h"
#include "platform/math/Curve.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/objects/MeshRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/render/texture/Texture2D.h"

namespace orvanta {

/// Renders the scene mirrored in a level floor at its object's height, and how high each mirrored
/// point is, for the floor's materials. In PerCameraRender mode it gives its object a renderer that
/// draws nothing, unless the object has one; PerFrame mode takes that away again, and refuses an
/// object with a renderer of its own.
class ReflectiveFloorCamera final : public platform::Component, public platform::DrawListener {
public:
    enum class EReflectionMode {
        /// Once a frame, for the camera manager's current camera.
        PerFrame,
        PerCameraRender,
    };

    EReflectionMode Mode() const { return _mode; }
    void SetMode(EReflectionMode mode);
    Vector3 Position() const;
    static Vector3 Normal() { return kUp; }

    /// Only a material with both "_ReflectionTex" and "_ReflectionDepth".
    void AddReflectionMaterial(platform::Material* material);
    void RemoveReflectionMaterial(platform::Material* material);
    void RenderReflection(const platform::Camera* camera, EReflectionMode mode);

    void FirstUpdate() override;
    void AfterUpdate() override;
    void Deactivated() override;
    void AboutToBeDrawn(platform::Camera& camera) override;

    static void Describe(platform::TypeBuilder<ReflectiveFloorCamera>& type);

private:
    void PrepareModePerFrame();
    void PrepareModePerCameraRender();
    void CreateBlurLookup();
    void CreateRenderTextures();
    void Mirror(const platform::Camera& camera);
    Vector4 CameraSpacePlane(const Matrix4& view) const;
    void RenderImages();
    void HandOver() const;

    EReflectionMode _mode = EReflectionMode::PerFrame;
    bool _bDisablePixelLights = true;
    int _iTextureSize = 256;
    float _fClipPlaneOffset = 0.07f;
    int _layerMaskReflect = platform::Camera::kAllLayers;
    Ref<platform::Camera> _cameraReflection;
    /// One over the height at which the blur is full.
    float _fReflectHeightInv = 2;
    platform::Curve _curveReflectionHeightMapping;
    Shared<platform::Texture2D> _tex2DBlur;
    Shared<platform::Shader> _shaderRenderWorldHeight;
    Shared<platform::Shader> _shaderDiscard;
    float _fMeshBounds = 80;
    std::vector<Shared<platform::Material>> _materialsReflective;

    Ref<platform::MeshRenderer> _meshRendererProxy;
    Shared<platform::RenderTexture> _rendertextureReflection;
    Shared<platform::RenderTexture> _rendertextureDepth;
};

/// Gives material slots a copy of their own and registers that with a floor.
class ReflectiveFloorAddMaterials final : public platform::Component {
public:
    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<ReflectiveFloorAddMaterials>& type);

private:
    Ref<ReflectiveFloorCamera> _reflectiveFloorCamera;
    std::vector<MaterialAccess> _materials;
};

}
