#pragma once

#include "platform/render/material/Material.h"

namespace orvanta {

/// Render modes of the lit shader, shader comparison and runtime copies. Null is allowed
/// throughout.
class MaterialHelper {
public:
    using ERenderingMode = platform::SurfaceMode;
    enum class ShaderMatchMode { Reference, Name };

    /// The hide flags of a runtime copy: never saved, never unloaded.
    static constexpr int MaterialInstanceFlags = 52;
    static constexpr int kHiddenMaterialFlags = 61;

    /// The queues the render modes start from; lower queues draw first.
    static constexpr int _iRenderQueueBackground = platform::RenderQueue::kBackground;
    static constexpr int _iRenderQueueGeometry = platform::RenderQueue::kGeometry;
    static constexpr int _iRenderQueueAlphaTest = platform::RenderQueue::kAlphaTest;
    static constexpr int _iRenderQueueTransparent = platform::RenderQueue::kTransparent;
    static constexpr int _iRenderQueueOverlay = platform::RenderQueue::kOverlay;

    /// The queue becomes the mode's plus the offset.
    static void SetRenderMode(platform::Material* material, ERenderingMode mode,
                              int renderQueueOffset);
    static ERenderingMode GetStandardShaderRenderingMode(const platform::Material* material);
    static bool MatchShader(const platform::Shader* a, const platform::Shader* b,
                            ShaderMatchMode mode);

    static Shared<platform::Material> Instantiate(platform::Shader* shader);
    static Shared<platform::Material> Instantiate(const platform::Material* material);
    static Shared<platform::Material> InstantiateIfNonRuntime(platform::Material* material);
    /// A runtime material that is also marked hidden, as effects keep for themselves.
    template <class Source>
    static Shared<platform::Material> InstantiateHidden(const Source& source) {
        Shared<platform::Material> material = Instantiate(source);
        if (material) {
            material->SetHideFlags(kHiddenMaterialFlags);
        }
        return material;
    }

    static void FlagAsRuntimeInstance(platform::Material* material);
    static bool IsRuntimeInstance(const platform::Material* material);
};

}
