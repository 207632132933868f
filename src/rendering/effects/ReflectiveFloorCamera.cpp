/*
 * Draws the scene mirrored in the floor's plane into two square textures, one of colour and one
 * through a height shader, and gives them to the registered materials. RenderReflection works in a
 * fixed order: pose the reflection camera, make the textures, draw with inverted culling, hand
 * over. In one mode it runs once after the updates for the current camera; in the other it runs
 * from AboutToBeDrawn, for which the object carries a renderer. A second component swaps materials
 * for unique ones and registers those.
 */
#include "rendering/effects/ReflectiveFloorCamera.h"

#include "core/graphics/CameraHelper.h"
#include "core/graphics/MaterialHelper.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"
#include "platform/scene/SceneObject.h"

#include <glm/gtc/matrix_access.hpp>

namespace orvanta {

using namespace platform;

namespace {

constexpr int kDepthBits = 16;
constexpr int kLookupSize = 256;

/// Shared by all floors, so that none starts a reflection inside another's.
struct Reflecting {
    bool _bInsideReflection = false;
};

// For a plane (n, d) with unit n, a point p becomes p - 2 * (dot(n, p) + d) * n. With n = (0, 1,
// 0) and d = -1, a point at height 3 goes to 3 - 2 * (3 - 1) = -1.
Matrix4 ReflectionMatrix(Vector4 plane) {
    return Matrix4(1) - 2.0f * glm::outerProduct(Vector4(Vector3(plane), 0), plane);
}

/// Tilts the near plane onto `plane`, which is given in view space.
Matrix4 CalculateObliqueMatrix(const Matrix4& projection, Vector4 plane) {
    // The far corner on the plane's side, taken back to view space. Projected again, it has a w of
    // 1.
    const Vector4 corner = glm::inverse(projection) * Vector4(glm::sign(Vector2(plane)), 1, 1);
    // The third row alone changes, so x, y and w come out as before. A point on the plane gets z =
    // -w, the near limit, and the corner gets z = 2 - 1 = 1, the far limit.
    return glm::row(projection, 2, plane * (2 / glm::dot(plane, corner)) - glm::row(projection, 3));
}

}

void ReflectiveFloorCamera::SetMode(EReflectionMode mode) {
    _mode = mode;
    if (mode == EReflectionMode::PerFrame) {
        PrepareModePerFrame();
    } else {
        PrepareModePerCameraRender();
    }
}

Vector3 ReflectiveFloorCamera::Position() const {
    return GetTransform().Position();
}

void ReflectiveFloorCamera::AddReflectionMaterial(Material* material) {
    if (material && material->HasProperty("_ReflectionTex") &&
        material->HasProperty("_ReflectionDepth")) {
        // Removing first keeps a material in the list once, however often it is added.
        RemoveReflectionMaterial(material);
        _materialsReflective.push_back(material);
    }
}

void ReflectiveFloorCamera::RemoveReflectionMaterial(Material* material) {
    std::erase(_materialsReflective, material);
}

void ReflectiveFloorCamera::RenderReflection(const Camera* camera, EReflectionMode mode) {
    // Only a render for each camera can start inside another: the reflection camera draws the
    // floors in its view, each of which would render for it in turn.
    bool& inside = RuntimeLocal<Reflecting>()._bInsideReflection;
    const bool perCamera = mode == EReflectionMode::PerCameraRender;
    if (!Enabled() || !camera || !_cameraReflection || (perCamera && inside)) {
        return;
    }
    inside = inside || perCamera;
    int& pixelLights = Quality::Settings().pixelLightCount;
    // The light count is a shared quality setting, so it has to be put back after the render, or
    // the rest of the scene would lose its pixel lights too.
    const int before = std::exchange(pixelLights, _bDisablePixelLights ? 0 : pixelLights);
    Mirror(*camera);
    CreateRenderTextures();
    // A mirrored view reverses the winding of triangles, so without this the wrong faces would be
    // culled. The state is global and has to be reset for later draws.
    Graphics::SetInvertCulling(true);
    RenderImages();
    Graphics::SetInvertCulling(false);
    HandOver();
    pixelLights = before;
    if (perCamera) {
        inside = false;
    }
}

void ReflectiveFloorCamera::FirstUpdate() {
    if (!_cameraReflection) {
        SetEnabled(false);
        return;
    }
    SetMode(_mode);
    if (!_tex2DBlur) {
        CreateBlurLookup();
    }
}

/// After the updates, when the camera has made its move for this frame.
void ReflectiveFloorCamera::AfterUpdate() {
    if (_mode == EReflectionMode::PerFrame) {
        RenderReflection(CameraManager::CurrentCamera(), _mode);
    }
}

// Nulls are handed over so that the materials let go of the last reflection. The next render makes
// new textures.
void ReflectiveFloorCamera::Deactivated() {
    _rendertextureReflection = _rendertextureDepth = nullptr;
    HandOver();
}

void ReflectiveFloorCamera::AboutToBeDrawn(Camera& camera) {
    if (_mode == EReflectionMode::PerCameraRender) {
        RenderReflection(&camera, _mode);
    }
}

void ReflectiveFloorCamera::PrepareModePerFrame() {
    // Destroyed at once, or the lookup below would find the proxy and switch the floor off.
    DestroyNow(std::exchange(_meshRendererProxy, nullptr));
    if (Owner().GetComponent<MeshRenderer>()) {
        Log::Error(
            "[ReflectiveFloorCamera] {} has a renderer of its own, which it keeps: put the "
            "floor camera on an object of its own",
            Owner().Name());
        SetEnabled(false);
    }
}

/// A triangle that draws nothing, with bounds so large that every camera nearby has it in view.
void ReflectiveFloorCamera::PrepareModePerCameraRender() {
    // A renderer that is already there serves as well, be it the proxy or the object's own.
    if (Owner().GetComponent<MeshRenderer>()) {
        return;
    }
    const auto mesh = MakeShared<Mesh>();
    MeshData& data = mesh->Edit();
    data.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    data.uvs = {{0, 0}, {0, 1}, {1, 0}};
    data.subMeshes = {{0, 1, 2}};
    mesh->SetBounds(Bounds::FromCenter(Vector3(0), Vector3(_fMeshBounds)));

    auto& proxy = Owner().AddComponent<MeshRenderer>();
    _meshRendererProxy = &proxy;
    proxy.SetSharedMesh(mesh);
    proxy.SetCastsShadows(false);
    proxy.SetSharedMaterial(MaterialHelper::Instantiate(_shaderDiscard));
}

void ReflectiveFloorCamera::CreateBlurLookup() {
    if (_curveReflectionHeightMapping.IsEmpty()) {
        _curveReflectionHeightMapping = Curve::Linear(0, 0, 1, 1);
    }
    _tex2DBlur = MakeShared<Texture2D>(kLookupSize, 1);
    for (int texel = 0; texel < kLookupSize; ++texel) {
        const float blur =
            _curveReflectionHeightMapping.Evaluate(static_cast<float>(texel) / kLookupSize);
        // Texel 128 holds the curve's value at 128 / 256 = 0.5, which is 0.5 for the straight line
        // that replaces an empty curve.
        _tex2DBlur->SetPixel(texel, 0, Color::White() * blur);
    }
}

void ReflectiveFloorCamera::CreateRenderTextures() {
    const int size = std::clamp(_iTextureSize, 1, Picture::kMaxSize);
    const auto ensure = [&](Shared<RenderTexture>& target, std::string_view name, bool isHdr) {
        // The width is compared at each render, so a change of _iTextureSize takes effect with the
        // next one.
        if (!target || target->Width() != size) {
            target = MakeShared<RenderTexture>(
                TargetDescription{size, size, kDepthBits, RenderTexture::DefaultFormat(isHdr)});
            target->SetName(fmt::format("{}{}", name, InstanceId()));
        }
    };
    ensure(_rendertextureReflection, "__Reflection", _cameraReflection->AllowHdr());
    ensure(_rendertextureDepth, "__ReflectionDepth", false);
}

void ReflectiveFloorCamera::Mirror(const Camera& camera) {
    Camera& mirror = *_cameraReflection;
    mirror.SetFarClip(camera.FarClip());
    mirror.SetNearClip(camera.NearClip());
    mirror.SetOrthographic(camera.Orthographic());
    mirror.SetAspect(camera.Aspect());
    mirror.SetOrthographicSize(camera.OrthographicSize());
    mirror.SetEnabled(false);
    mirror.SetCullingMask(_layerMaskReflect);

    // The offset lifts the plane along the normal: for a level floor at height 1 with an offset of
    // 0.1, d is -1.1 and the mirror lies at 1.1. CameraSpacePlane uses the same offset, so that
    // mirroring and clipping share one plane.
    const Matrix4 reflection =
        ReflectionMatrix({Normal(), -glm::dot(Normal(), Position()) - _fClipPlaneOffset});
    mirror.SetViewMatrix(camera.ViewMatrix() * reflection);
    // This needs the view matrix set just before. The near plane then lies on the mirror plane, so
    // that what is below the floor does not appear in the reflection.
    mirror.SetProjectionMatrix(
        CalculateObliqueMatrix(camera.ProjectionMatrix(), CameraSpacePlane(mirror.ViewMatrix())));
    const Transform& eye = camera.GetTransform();
    mirror.GetTransform().SetPosition(MultiplyPoint(reflection, eye.Position()));
    mirror.GetTransform().SetEulerAngles(eye.EulerAngles() * Vector3(-1, 1, 1));
}

Vector4 ReflectiveFloorCamera::CameraSpacePlane(const Matrix4& view) const {
    // Point and normal go through the view separately, as a direction takes no translation. The
    // last component is -dot(point, normal), so that points on the plane give 0.
    const Vector3 point = MultiplyPoint(view, Position() + Normal() * _fClipPlaneOffset);
    const Vector3 normal = Normalized(MultiplyVector(view, Normal()));
    return {normal, -glm::dot(point, normal)};
}

void ReflectiveFloorCamera::RenderImages() {
    Camera& mirror = *_cameraReflection;
    mirror.SetTarget(_rendertextureReflection);
    mirror.Render();
    if (!_shaderRenderWorldHeight) {
        return;
    }
    // The height pass uses the same camera with another rendering path, which is restored for the
    // next colour pass.
    const RenderingPath path = mirror.RenderingPath();
    mirror.SetTarget(_rendertextureDepth);
    mirror.SetRenderingPath(RenderingPath::Forward);
    Graphics::Globals().SetTexture("_planeReflBlurLookUp", _tex2DBlur);
    Graphics::Globals().SetVector("_planeReflValues", {Position().y, _fReflectHeightInv, 0, 0});
    mirror.RenderWithShader(*_shaderRenderWorldHeight);
    mirror.SetRenderingPath(path);
}

void ReflectiveFloorCamera::HandOver() const {
    for (Material* material : _materialsReflective) {
        if (material) {
            material->SetTexture("_ReflectionTex", _rendertextureReflection);
            material->SetTexture("_ReflectionDepth", _rendertextureDepth);
        }
    }
}

void ReflectiveFloorCamera::Describe(TypeBuilder<ReflectiveFloorCamera>& type) {
    using Self = ReflectiveFloorCamera;
    type.Field("_mode", &Self::_mode)
        .Field("_bDisablePixelLights", &Self::_bDisablePixelLights)
        .Field("_iTextureSize", &Self::_iTextureSize)
        .Range(1, 4096)
        .Field("_fClipPlaneOffset", &Self::_fClipPlaneOffset)
        .Field("_layerMaskReflect", &Self::_layerMaskReflect)
        .Field("_cameraReflection", &Self::_cameraReflection)
        .Field("_fReflectHeightInv", &Self::_fReflectHeightInv)
        .Field("_curveReflectionHeightMapping", &Self::_curveReflectionHeightMapping)
        .Field("_tex2DBlur", &Self::_tex2DBlur)
        .Field("_shaderRenderWorldHeight", &Self::_shaderRenderWorldHeight)
        .Field("_shaderDiscard", &Self::_shaderDiscard)
        .Field("_fMeshBounds", &Self::_fMeshBounds)
        .Field("_materialsReflective", &Self::_materialsReflective)
        .Property("Mode", &Self::Mode, &Self::SetMode)
        .Handler("AddReflectionMaterial", &Self::AddReflectionMaterial)
        .Handler("RemoveReflectionMaterial", &Self::RemoveReflectionMaterial);
}

void ReflectiveFloorAddMaterials::FirstUpdate() {
    if (!_reflectiveFloorCamera) {
        return;
    }
    for (MaterialAccess& slot : _materials) {
        // The shared material has to leave the list before MakeUnique, because slot.Material()
        // gives the unique one afterwards. The reflection then goes to that one and not to other
        // users of the shared material.
        _reflectiveFloorCamera->RemoveReflectionMaterial(slot.Material());
        slot.MakeUnique();
        _reflectiveFloorCamera->AddReflectionMaterial(slot.Material());
    }
}

void ReflectiveFloorAddMaterials::Describe(TypeBuilder<ReflectiveFloorAddMaterials>& type) {
    using Self = ReflectiveFloorAddMaterials;
    type.Field("_reflectiveFloorCamera", &Self::_reflectiveFloorCamera)
        .Field("_materials", &Self::_materials);
}

}
