/*
 * Declares the highlighter that outlines or tints an object by drawing its mesh again, and the
 * entry it keeps for each object. The mode flags decide which extra draws are made, whether the
 * object's materials are swapped for copies, and whether its renderer is hidden. The render queues
 * order the result: outline, object, overlay.
 */
#pragma once

#include "platform/base/Enum.h"
#include "platform/render/objects/Renderer.h"
#include "rendering/highlight/HighlightObjectsList.h"

namespace orvanta {

struct HighlightObjectsNormalOutlineItem : HighlightObjectsItem {
    Ref<platform::Renderer> Renderer;
    /// A skinned mesh keeps the pose it had when it was added.
    Shared<platform::Mesh> Mesh{};
    // Meaningful only between `BeforeCull` and `AfterRender`, and only in ghost mode.
    bool RendererEnabledBak = true;
    // What the renderer used when the entry was made; `AfterRender` puts these back.
    platform::Renderer::Materials MaterialsOriginal{};
    /// Copies that stand in during the render, in the queue between outline and overlay.
    platform::Renderer::Materials MaterialsTmp{};

    // Null once the renderer is gone, so test the renderer before using the result.
    platform::Transform* Transform() const {
        return Renderer ? &Renderer->GetTransform() : nullptr;
    }
    void DestroyMaterialsTmp() { MaterialsTmp.clear(); }
};

/// Highlights with extra draws of the mesh: a shell behind the object, and a tint over it.
class HighlightObjectsNormalOutline final
    : public HighlightObjectsList<HighlightObjectsNormalOutline, HighlightObjectsNormalOutlineItem>,
      public platform::CameraListener {
public:
    /// A ghost is the overlay without the object.
    enum class EHighlightMode { OutlineNormal = 1, Overlay = 2, Ghost = 4 };
    // Lets the values be combined with `&`, as `HasMode` does. Each value is a bit of its own, so
    // outline with overlay is 1 + 2 = 3.
    friend void EnableFlags(EHighlightMode);

    // True when the bit is set, whatever else is: a mode of 3 has `Overlay`, since 3 & 2 is 2, but
    // not `Ghost`, since 3 & 4 is 0.
    bool HasMode(EHighlightMode mode) const { return (_eHighlightMode & mode) == mode; }
    void FindShaders();

    /// Setting either also gives it its queue.
    platform::Material* MaterialOutline() const { return _materialOutline; }
    void SetMaterialOutline(platform::Material* material);
    platform::Material* MaterialOverlay() const { return _materialOverlay; }
    void SetMaterialOverlay(platform::Material* material);

    void Activated() override;
    void AfterUpdate() override;
    void BeforeCull(platform::Camera&) override;
    void AfterRender(platform::Camera&) override;

    static void Describe(platform::TypeBuilder<HighlightObjectsNormalOutline>& type);

private:
    using Entry = HighlightObjectsNormalOutlineItem;

    static constexpr int _iQueueGeometry = 2002;
    static constexpr int _iQueueTransparent = 2998;

    std::optional<Entry> MakeEntry(const HighlightObjectsItem& item) const override;
    void CopySettingsTo(HighlightObjectsNormalOutline& copy) const override;

    // The queue of the object's copies, to which the two offsets are added.
    int BaseQueue() const { return _bUseDeferredFix ? _iQueueTransparent : _iQueueGeometry; }
    bool DrawsOutline() const { return HasMode(EHighlightMode::OutlineNormal); }
    bool DrawsOverlay() const;
    // A ghost alone needs no swap, as its renderer is off during the render.
    bool SwapsMaterials() const { return DrawsOutline() || HasMode(EHighlightMode::Overlay); }
    bool Lacks(bool hasOutline, bool hasOverlay) const;
    void Queue(const Entry& entry);

    EHighlightMode _eHighlightMode = EHighlightMode::Overlay;
    bool _bUseDeferredFix = false;
    bool _bRenderInactiveSceneObjects = false;
    bool _bRenderDisabledRenderers = false;
    // Must stay below zero for the outline to come before the object, as the overlay offset must
    // stay above zero to come after it.
    int _iRenderQueueOffsetOutline = -1;
    int _iRenderQueueOffsetOverlay = 1;
    int _layerMaskOverrideSource = 0;
    // Used only for objects whose layer is in `_layerMaskOverrideSource`, and clamped to 0 to 31
    // when used.
    int _overrideTargetLayer = 0;
    Color _colorOutline = kDefaultColor;
    float _fOutlineWidth = 4;
    float _fOutlineGlow = 1;
    Color _colorOverlay = kDefaultColor;
    Shared<platform::Texture> _tex2DOverlayFalloff;
    float _fOverlayGlow = 1;
    Shared<platform::Shader> _shaderOutline;
    Shared<platform::Shader> _shaderOverlay;

    // Both are made anew from the shaders on each activation that gets that far, which replaces
    // any set from outside before.
    Shared<platform::Material> _materialOutline;
    Shared<platform::Material> _materialOverlay;
};

}
