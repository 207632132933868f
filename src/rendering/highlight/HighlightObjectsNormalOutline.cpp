/*
 * Draws the highlight as extra meshes around the normal render of each object. `Activated`
 * prepares shaders and materials, and turns the component off if something that the mode needs is
 * lacking. `AfterUpdate` then queues the extra draws, `BeforeCull` swaps in material copies or
 * hides the renderer, and `AfterRender` puts both back. The entries carry the saved state from one
 * step to the next, so the last two must run as a pair.
 */
#include "rendering/highlight/HighlightObjectsNormalOutline.h"

#include "core/graphics/MaterialHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"
#include "platform/render/objects/MeshRenderer.h"

namespace orvanta {

using namespace platform;
using Self = HighlightObjectsNormalOutline;

namespace {

constexpr int kLastLayer = 31;

}

void HighlightObjectsNormalOutline::FindShaders() {
    FindIfMissing(_shaderOutline, "Vantori/Transparent/HighlightOutline");
    FindIfMissing(_shaderOverlay, "Vantori/Transparent/HighlightOverlay");
}

void HighlightObjectsNormalOutline::SetMaterialOutline(Material* material) {
    _materialOutline = material;
    // The queue is written to the material once, here. With the default offset of -1 it is 2002 -
    // 1 = 2001, or 2998 - 1 = 2997 with the deferred fix. A later change of either setting reaches
    // this material only when it is set again.
    if (material) {
        material->SetRenderQueue(BaseQueue() + _iRenderQueueOffsetOutline);
    }
}

void HighlightObjectsNormalOutline::SetMaterialOverlay(Material* material) {
    _materialOverlay = material;
    if (material) {
        // With the default offset of 1 this gives 2003, or 2999 with the deferred fix, just after
        // the object's own copies.
        material->SetRenderQueue(BaseQueue() + _iRenderQueueOffsetOverlay);
    }
}

void HighlightObjectsNormalOutline::Activated() {
    if (Items().empty()) {
        SetEnabled(false);
        return;
    }
    FindShaders();
    // Only what the current mode draws is required, so a missing outline shader does not stop a
    // plain overlay.
    if (Lacks(_shaderOutline, _shaderOverlay)) {
        Log::Info("[HighlightObjectsNormalOutline.OnActivate] Shaders missing");
        SetEnabled(false);
        return;
    }
    SetMaterialOutline(CreateMaterialFromShader(_shaderOutline));
    SetMaterialOverlay(CreateMaterialFromShader(_shaderOverlay));
    if (Lacks(_materialOutline, _materialOverlay)) {
        Log::Info("[HighlightObjectsNormalOutline.OnActivate] Materials missing");
        SetEnabled(false);
    }
}

void HighlightObjectsNormalOutline::AfterUpdate() {
    // Checked again each time, since the mode can come to need a material that was not there at
    // activation.
    if (Lacks(_materialOutline, _materialOverlay) || !CameraCached()) {
        return;
    }
    if (DrawsOutline()) {
        // Settings are pushed on every update, so a changed color or width shows without a new
        // activation.
        _materialOutline->SetMainColor(_colorOutline);
        _materialOutline->SetFloat("_OutlineStr", _fOutlineWidth);
        _materialOutline->SetFloat("_Glow", _fOutlineGlow);
    }
    if (DrawsOverlay()) {
        _materialOverlay->SetMainColor(_colorOverlay);
        _materialOverlay->SetFloat("_Glow", _fOverlayGlow);
        _materialOverlay->SetTexture("_FalloffTex", _tex2DOverlayFalloff);
    }
    for (const Entry& entry : Items()) {
        // A renderer that is neither a rigid nor a skinned mesh has an entry without a mesh, and
        // gets no extra draws.
        if (entry.Mesh && entry.Renderer &&
            (_bRenderInactiveSceneObjects || entry.SceneObject->IsActiveInHierarchy()) &&
            (_bRenderDisabledRenderers || entry.Renderer->Enabled())) {
            Queue(entry);
        }
    }
}

void HighlightObjectsNormalOutline::BeforeCull(Camera&) {
    for (Entry& entry : Items()) {
        // `AfterRender` tests the same conditions. If the mode changed between the two calls, a
        // swap or a hidden renderer would not be undone.
        if (entry.Renderer && SwapsMaterials()) {
            for (Material* copy : entry.MaterialsTmp) {
                if (copy) {
                    // The copies take the base queue, so they fall between outline and overlay:
                    // 2001, 2002, 2003 with the defaults. The original materials are left
                    // untouched.
                    copy->SetRenderQueue(BaseQueue());
                }
            }
            entry.Renderer->SetSharedMaterials(entry.MaterialsTmp);
        }
        if (entry.Renderer && HasMode(EHighlightMode::Ghost)) {
            // The renderer may have been off already, so its state is saved instead of assuming it
            // was on.
            entry.RendererEnabledBak = entry.Renderer->Enabled();
            entry.Renderer->SetEnabled(false);
        }
    }
}

void HighlightObjectsNormalOutline::AfterRender(Camera&) {
    for (const Entry& entry : Items()) {
        if (entry.Renderer && SwapsMaterials()) {
            entry.Renderer->SetSharedMaterials(entry.MaterialsOriginal);
        }
        if (entry.Renderer && HasMode(EHighlightMode::Ghost)) {
            // Has to happen before the next `AfterUpdate`, which skips disabled renderers by
            // default and would otherwise stop drawing the ghost.
            entry.Renderer->SetEnabled(entry.RendererEnabledBak);
        }
    }
}

std::optional<Self::Entry> HighlightObjectsNormalOutline::MakeEntry(
    const HighlightObjectsItem& item) const {
    // `item.SceneObject` must not be null; the list methods test it before they call this.
    Entry entry{item, item.SceneObject->GetComponent<Renderer>()};
    if (!entry.Renderer) {
        return std::nullopt;
    }
    if (const auto* rigid = dynamic_cast<MeshRenderer*>(entry.Renderer.Get())) {
        entry.Mesh = rigid->SharedMesh();
        if (!entry.Mesh) {
            return std::nullopt;
        }
    } else if (const auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(entry.Renderer.Get())) {
        // The entry gets a mesh of its own, because the bake writes into it. A rigid mesh is
        // shared with its renderer instead.
        entry.Mesh = MakeShared<Mesh>();
        skinned->Bake(*entry.Mesh);
    }
    entry.MaterialsOriginal = entry.Renderer->SharedMaterials();
    // One copy for each slot, in the same order, so both lists fit the renderer's slots when they
    // are swapped.
    for (const Material* material : entry.MaterialsOriginal) {
        entry.MaterialsTmp.push_back(MaterialHelper::Instantiate(material));
    }
    return entry;
}

void HighlightObjectsNormalOutline::CopySettingsTo(Self& copy) const {
    copy._bUseDeferredFix = _bUseDeferredFix;
    copy._eHighlightMode = _eHighlightMode;
    copy._colorOutline = _colorOutline;
    copy._fOutlineWidth = _fOutlineWidth;
    copy._fOutlineGlow = _fOutlineGlow;
    copy._colorOverlay = _colorOverlay;
    copy._tex2DOverlayFalloff = _tex2DOverlayFalloff;
    copy._fOverlayGlow = _fOverlayGlow;
}

bool HighlightObjectsNormalOutline::DrawsOverlay() const {
    return HasMode(EHighlightMode::Overlay) || HasMode(EHighlightMode::Ghost);
}

// Tells whether something that the mode draws is absent. In overlay mode a missing outline does
// not count, so `Lacks(false, true)` is false. It serves for shaders and materials alike.
bool HighlightObjectsNormalOutline::Lacks(bool hasOutline, bool hasOverlay) const {
    return (DrawsOutline() && !hasOutline) || (DrawsOverlay() && !hasOverlay);
}

void HighlightObjectsNormalOutline::Queue(const Entry& entry) {
    int layer = entry.SceneObject->Layer();
    if (HasLayer(_layerMaskOverrideSource, layer)) {
        // An override target outside the range is pulled to its nearest end: 40 becomes 31 and -1
        // becomes 0.
        layer = std::clamp(_overrideTargetLayer, 0, kLastLayer);
    }
    // The material slot also serves as the part of the mesh to draw. Two selected slots with
    // outline and overlay both on give four draws.
    for (int slot = 0; slot < std::ssize(entry.Renderer->SharedMaterials()); ++slot) {
        const auto queue = [&](Material* material) {
            // Queued for the cached camera alone, which `AfterUpdate` has checked. It has also
            // checked the renderer, so `Transform()` is not null here.
            Graphics::QueueMesh({entry.Mesh, slot, entry.Transform()->LocalToWorld(), material,
                                 layer, CameraCached()});
        };
        if (entry.Selects(slot) && DrawsOutline()) {
            queue(_materialOutline);
        }
        if (entry.Selects(slot) && DrawsOverlay()) {
            queue(_materialOverlay);
        }
    }
}

void HighlightObjectsNormalOutline::Describe(TypeBuilder<Self>& type) {
    type.Base<HighlightObjects>()
        .Field("_eHighlightMode", &Self::_eHighlightMode)
        .Field("_bUseDeferredFix", &Self::_bUseDeferredFix)
        .Field("_bRenderInactiveSceneObjects", &Self::_bRenderInactiveSceneObjects)
        .Field("_bRenderDisabledRenderers", &Self::_bRenderDisabledRenderers)
        .Field("_iRenderQueueOffsetOutline", &Self::_iRenderQueueOffsetOutline)
        .Field("_iRenderQueueOffsetOverlay", &Self::_iRenderQueueOffsetOverlay)
        .Field("_layerMaskOverrideSource", &Self::_layerMaskOverrideSource)
        .Field("_overrideTargetLayer", &Self::_overrideTargetLayer)
        .Field("_colorOutline", &Self::_colorOutline)
        .Field("_fOutlineWidth", &Self::_fOutlineWidth)
        .Field("_fOutlineGlow", &Self::_fOutlineGlow)
        .Field("_colorOverlay", &Self::_colorOverlay)
        .Field("_tex2DOverlayFalloff", &Self::_tex2DOverlayFalloff)
        .Field("_fOverlayGlow", &Self::_fOverlayGlow)
        .Field("_shaderOutline", &Self::_shaderOutline)
        .Field("_shaderOverlay", &Self::_shaderOverlay);
}

}
