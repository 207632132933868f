/*
 * Draws an outline for the listed objects from images of their depth. Activated readies shaders
 * and materials, and disables the effect if the list is empty or something is lacking. For each
 * image, RenderImage switches on what is hidden, lets a helper camera render depth, blurs a copy
 * of the result, combines sharp and blurred over the source, and switches things back. The helper
 * camera, the materials and the depth targets are members that these steps share, so their order
 * matters.
 */
#include "rendering/highlight/HighlightObjectsCreaseOutline.h"

#include "core/graphics/CameraHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"

namespace orvanta {

using namespace platform;
using Self = HighlightObjectsCreaseOutline;

namespace {

constexpr int kLastLayer = 31;
constexpr int kDepthBits = 16;
/// A share of the image's height.
constexpr float kBlurStep = 1.0f / 512;

}

void HighlightObjectsCreaseOutline::SetLayer(int layer) {
    // Keeps the shift that makes a culling mask within 32 bits; a layer of 40 becomes 31.
    _iHighlightedLayer = std::clamp(layer, 0, kLastLayer);
}

Camera& HighlightObjectsCreaseOutline::CameraTmp() {
    if (!_cameraTmp) {
        SceneObject& object = SceneObject::Create("Camera_HighligthObjectsCreaseOutline");
        // The object is switched off before it gets its camera, and the camera is disabled too, so
        // that it does not render by itself but only when RenderDepth tells it to.
        object.SetActive(false);
        _cameraTmp = &object.AddComponent<Camera>();
        _cameraTmp->SetEnabled(false);
    }
    return *_cameraTmp;
}

void HighlightObjectsCreaseOutline::FindShaders() {
    FindIfMissing(_shaderBlur, "Hidden/Vantori/SeparableBlurPlus");
    FindIfMissing(_shaderDepthFetch, "Hidden/Vantori/AdaptedConvertDepth");
    FindIfMissing(_shaderCreaseApply, "Hidden/Vantori/AdaptedCreaseApply");
    FindIfMissing(_shaderRenderDepth, "Hidden/Vantori/Depth/RenderDepthHighlight");
}

// Each call pushes one list and each restore pops the latest, so the two have to be called in
// pairs.
void HighlightObjectsCreaseOutline::BackupSceneObjects() {
    // An object switched on runs its hooks, which may change the list; the backup goes over what
    // the list held when it began, and keeps that for the restore.
    std::vector<Entry>& backedUp = _backedUp.emplace_back(Items());
    if (_bRenderInactiveSceneObjects) {
        for (Entry& entry : backedUp) {
            if (entry.SceneObject) {
                // Read before the switch, as afterwards the earlier state is lost.
                entry.SceneObjectActiveBak = entry.SceneObject->Active();
                entry.SceneObject->SetActive(true);
            }
        }
    }
    if (_bRenderDisabledRenderers) {
        for (Entry& entry : backedUp) {
            if (entry.Renderer) {
                entry.RendererEnabledBak = entry.Renderer->Enabled();
                entry.Renderer->SetEnabled(true);
            }
        }
    }
}

void HighlightObjectsCreaseOutline::RestoreSceneObjects() {
    if (_backedUp.empty()) {
        return;
    }
    // Only what the backup switched on is switched off, whatever the list and the flags are now.
    const std::vector<Entry> backedUp = std::move(_backedUp.back());
    // Taken off the stack before anything is switched, so hooks that run below cannot alter the
    // list being gone through.
    _backedUp.pop_back();
    // Undone in the reverse order of the backup: renderers first, then objects.
    for (const Entry& entry : backedUp) {
        if (!entry.RendererEnabledBak && entry.Renderer) {
            entry.Renderer->SetEnabled(false);
        }
    }
    for (const Entry& entry : backedUp) {
        if (!entry.SceneObjectActiveBak && entry.SceneObject) {
            entry.SceneObject->SetActive(false);
        }
    }
}

// Writes the image that the outline is made from to the output, and returns the depth of the
// listed objects. That target is still borrowed on return: the caller reads it and then gives it
// back through _highLightDepthTex.
Shared<RenderTexture> HighlightObjectsCreaseOutline::RenderHighLightedObjects(
    const Camera& sourceCamera, int layer, RenderTexture& source, RenderTexture& output) {
    Camera& camera = CameraTmp();
    // Copied on each call so that the helper follows the source camera. The settings below have to
    // come after it, or the copy would overwrite them. The full viewport makes the render fill a
    // target that has the size of the source image.
    CameraHelper::CopyCameraSettings(sourceCamera, camera);
    camera.SetViewport({0, 0, 1, 1});
    camera.SetRenderingPath(RenderingPath::Forward);
    camera.SetAllowHdr(false);
    camera.SetClearMode(ClearMode::SolidColor);
    camera.SetBackgroundColor(Color::Clear());

    std::vector<std::pair<SceneObject*, int>> moved;
    for (const Entry& entry : Items()) {
        if (entry.SceneObject) {
            // The layer serves as a filter: with the listed objects on it, a culling mask can tell
            // them from the rest. Anything else that already lies on this layer is drawn as if it
            // were listed.
            moved.emplace_back(entry.SceneObject, entry.SceneObject->Layer());
            entry.SceneObject->SetLayer(layer);
        }
    }
    const TargetDescription depth{source.Width(), source.Height(), kDepthBits, TargetFormat::Depth};
    _highLightDepthTex = RenderTexture::Borrow(depth, false);
    _sceneDepthTex = RenderTexture::Borrow(depth, false);
    RenderDepth(1 << layer, _highLightDepthTex);
    // For layer 7 the mask above is 128, the listed objects alone, and the complement here takes
    // in the other 31 layers. This second render of the scene is made in Occluded mode only.
    if (_eCreaseOutlineMode == ECreaseOutlineMode::Occluded) {
        RenderDepth(~(1 << layer), _sceneDepthTex);
    }
    for (const auto& [object, before] : moved) {
        object->SetLayer(before);
    }

    _materialDepthFetch->SetTexture("_SceneDepthTex", _sceneDepthTex);
    _materialDepthFetch->SetTexture("_RefDepthTex", _highLightDepthTex);
    // The shader gets the mode as a bare number, so reordering the enumerators would change what
    // it is told.
    _materialDepthFetch->SetInt("_OutlineMode", static_cast<int>(_eCreaseOutlineMode));
    Graphics::Blit(&source, &output, _materialDepthFetch);
    // The blit was the last use of the scene's depth. The listed objects' depth is still needed
    // for the final pass.
    RenderTexture::Return(std::exchange(_sceneDepthTex, nullptr));
    return _highLightDepthTex;
}

void HighlightObjectsCreaseOutline::Activated() {
    if (Items().empty()) {
        SetEnabled(false);
        return;
    }
    if (const std::string_view lacking = Prepare(); !lacking.empty()) {
        Log::Error("[HighlightObjectsCreaseOutline.OnActivate] {}", lacking);
        SetEnabled(false);
        return;
    }
    if (CameraCached()) {
        CameraCached()->SetRendersDepthTexture(true);
    }
    // Scene data can fill the field without passing through the setter, so the value is clamped
    // here before the first render.
    SetLayer(_iHighlightedLayer);
}

void HighlightObjectsCreaseOutline::Removed() {
    // The object was created just to carry the camera, so it goes as a whole. It exists only once
    // something has been rendered.
    Destroy(_cameraTmp ? &_cameraTmp->Owner() : nullptr);
}

void HighlightObjectsCreaseOutline::RenderImage(RenderTexture& source, RenderTexture& destination) {
    // The destination still has to receive an image, so the source is copied over unchanged.
    if (Items().empty() || !CameraCached()) {
        Graphics::Blit(&source, &destination);
        return;
    }
    BackupSceneObjects();
    const TemporaryTarget sharp({source.Width(), source.Height()}, false);
    const TemporaryTarget blurred(sharp->Description(), false);
    const Shared<RenderTexture> depth =
        RenderHighLightedObjects(*CameraCached(), _iHighlightedLayer, source, *sharp.Get());
    // Blur works in place, and the final pass reads both the sharp and the blurred image, so the
    // blur gets a copy.
    Graphics::Blit(sharp, blurred);
    Blur(*blurred.Get());

    Material& apply = *_materialCreaseApply;
    apply.SetMainColor(_colorOutlineCrease);
    apply.SetTexture("_HrDepthTex", sharp);
    apply.SetTexture("_LrDepthTex", blurred);
    apply.SetTexture("_RefDepthTex", depth);
    apply.SetFloat("_Intensity", _fCreaseIntensity);
    apply.SetFloat("_AdditiveBlending", _bAdditiveCrease ? 1 : 0);
    apply.SetInt("_OutlineMode", static_cast<int>(_eCreaseOutlineMode));
    Graphics::Blit(&source, &destination, &apply);
    // Given back only after the blit that reads it.
    RenderTexture::Return(std::exchange(_highLightDepthTex, nullptr));
    RestoreSceneObjects();
}

std::optional<Self::Entry> HighlightObjectsCreaseOutline::MakeEntry(
    const HighlightObjectsItem& item) const {
    // The item's object is dereferenced, so it must exist. It may lack a renderer, which is why
    // the backup and the restore test for one.
    return Entry{item, item.SceneObject->GetComponent<Renderer>()};
}

void HighlightObjectsCreaseOutline::CopySettingsTo(Self& copy) const {
    copy._eCreaseOutlineMode = _eCreaseOutlineMode;
    copy._colorOutlineCrease = _colorOutlineCrease;
    copy._fCreaseIntensity = _fCreaseIntensity;
    copy._iCreaseSoftness = _iCreaseSoftness;
    copy._bAdditiveCrease = _bAdditiveCrease;
    copy.SetLayer(Layer());
}

// Returns what is lacking, or an empty text when all is ready. Shaders come before materials,
// which are made from them.
std::string_view HighlightObjectsCreaseOutline::Prepare() {
    if (!RenderTexture::Supports(TargetFormat::Depth)) {
        return "Depth texture not supported";
    }
    FindShaders();
    if (!_shaderBlur || !_shaderDepthFetch || !_shaderCreaseApply || !_shaderRenderDepth) {
        return "Shaders missing";
    }
    const auto make = [](Shared<Material>& material, Shader* shader) -> bool {
        // A material from an earlier activation is kept, so switching the effect off and on does
        // not build it anew.
        material = material ? material : CreateMaterialFromShader(shader);
        return material;
    };
    // Stops at the first material that fails. The depth shader has none, because the camera
    // renders with the shader itself.
    const bool made = make(_materialBlur, _shaderBlur) &&
                      make(_materialDepthFetch, _shaderDepthFetch) &&
                      make(_materialCreaseApply, _shaderCreaseApply);
    return made ? "" : "Materials missing";
}

// Uses the helper camera directly, so CameraTmp must have been called before. The target is
// detached at the end so that the camera does not go on pointing at a borrowed one.
void HighlightObjectsCreaseOutline::RenderDepth(int layerMask, RenderTexture* target) {
    _cameraTmp->SetCullingMask(layerMask);
    _cameraTmp->SetTarget(target);
    _cameraTmp->RenderWithShader(*_shaderRenderDepth);
    _cameraTmp->SetTarget(nullptr);
}

void HighlightObjectsCreaseOutline::Blur(RenderTexture& image) const {
    const TemporaryTarget between(image.Description(), false);
    const float step = _fCreaseSpread * kBlurStep;
    // Each round blurs vertically into the second target and horizontally back, so the result ends
    // up in the image. A softness of 0 leaves it as sharp as it came.
    for (int round = 0; round < _iCreaseSoftness; ++round) {
        _materialBlur->SetVector("offsets", {0, step, 0, 0});
        Graphics::Blit(&image, between, _materialBlur);
        // The step is a share of the height, and this turns it into the same distance as a share
        // of the width. At 1920 by 1080 and a spread of 1, both come to about 2.1 pixels.
        // Multiplying by the step first keeps the division in floating point.
        _materialBlur->SetVector("offsets", {step * image.Height() / image.Width(), 0, 0, 0});
        Graphics::Blit(between, &image, _materialBlur);
    }
}

void HighlightObjectsCreaseOutline::Describe(TypeBuilder<Self>& type) {
    // The layer appears twice: as a stored field, and as a property whose setter clamps.
    type.Base<HighlightObjects>()
        .Field("_bRenderInactiveSceneObjects", &Self::_bRenderInactiveSceneObjects)
        .Field("_bRenderDisabledRenderers", &Self::_bRenderDisabledRenderers)
        .Field("_eCreaseOutlineMode", &Self::_eCreaseOutlineMode)
        .Field("_colorOutlineCrease", &Self::_colorOutlineCrease)
        .Field("_fCreaseIntensity", &Self::_fCreaseIntensity)
        .Field("_iCreaseSoftness", &Self::_iCreaseSoftness)
        .Range(0, 32)
        .Field("_fCreaseSpread", &Self::_fCreaseSpread)
        .Field("_bAdditiveCrease", &Self::_bAdditiveCrease)
        .Field("_iHighlightedLayer", &Self::_iHighlightedLayer)
        .Field("_shaderBlur", &Self::_shaderBlur)
        .Field("_shaderDepthFetch", &Self::_shaderDepthFetch)
        .Field("_shaderCreaseApply", &Self::_shaderCreaseApply)
        .Field("_shaderRenderDepth", &Self::_shaderRenderDepth)
        .Property("Layer", &Self::Layer, &Self::SetLayer);
}

}
