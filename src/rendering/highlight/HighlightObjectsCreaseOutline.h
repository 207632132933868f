#pragma once

#include "platform/render/objects/Renderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "rendering/highlight/HighlightObjectsList.h"

namespace orvanta {

struct HighlightObjectsCreaseOutlineItem : HighlightObjectsItem {
    Ref<platform::Renderer> Renderer;
    bool RendererEnabledBak = true;
    bool SceneObjectActiveBak = true;
};

/// Highlights whole objects with a soft line where their depth, drawn alone, differs from a blurred
/// copy of it.
class HighlightObjectsCreaseOutline final
    : public HighlightObjectsList<HighlightObjectsCreaseOutline, HighlightObjectsCreaseOutlineItem>,
      public platform::ImageEffect {
public:
    enum class ECreaseOutlineMode { Occluded, NotOccluded };

    /// The layer that the objects are moved to while they are drawn alone.
    int Layer() const { return _iHighlightedLayer; }
    void SetLayer(int layer);
    /// The private camera, made on first use.
    platform::Camera& CameraTmp();

    void FindShaders();
    /// Switches the listed objects and renderers on for the depth pass, as the settings say.
    void BackupSceneObjects();
    /// Switches off again what the last backup switched on.
    void RestoreSceneObjects();
    /// Fills `output` with the image that the creases are found in. Answers the pooled target with
    /// the depth of the highlighted objects, which the caller returns.
    Shared<platform::RenderTexture> RenderHighLightedObjects(const platform::Camera& sourceCamera,
                                                             int layer,
                                                             platform::RenderTexture& source,
                                                             platform::RenderTexture& output);

    void Activated() override;
    void Removed() override;
    void RenderImage(platform::RenderTexture& source,
                     platform::RenderTexture& destination) override;

    static void Describe(platform::TypeBuilder<HighlightObjectsCreaseOutline>& type);

private:
    using Entry = HighlightObjectsCreaseOutlineItem;

    std::optional<Entry> MakeEntry(const HighlightObjectsItem& item) const override;
    void CopySettingsTo(HighlightObjectsCreaseOutline& copy) const override;

    /// Says what is lacking, or nothing.
    std::string_view Prepare();
    void RenderDepth(int layerMask, platform::RenderTexture* target);
    void Blur(platform::RenderTexture& image) const;

    bool _bRenderInactiveSceneObjects = false;
    bool _bRenderDisabledRenderers = false;
    ECreaseOutlineMode _eCreaseOutlineMode = ECreaseOutlineMode::Occluded;
    Color _colorOutlineCrease = kDefaultColor;
    float _fCreaseIntensity = 2;
    int _iCreaseSoftness = 2;
    float _fCreaseSpread = 1;
    bool _bAdditiveCrease = false;
    int _iHighlightedLayer = 31;
    Shared<platform::Shader> _shaderBlur;
    Shared<platform::Shader> _shaderDepthFetch;
    Shared<platform::Shader> _shaderCreaseApply;
    Shared<platform::Shader> _shaderRenderDepth;

    Shared<platform::Material> _materialBlur;
    Shared<platform::Material> _materialDepthFetch;
    Shared<platform::Material> _materialCreaseApply;
    /// Borrowed for one image, and returned in it.
    Shared<platform::RenderTexture> _highLightDepthTex;
    Shared<platform::RenderTexture> _sceneDepthTex;
    Ref<platform::Camera> _cameraTmp;
    /// The entries of each backup not yet restored, innermost last, with what it changed.
    std::vector<std::vector<Entry>> _backedUp;
};

}
