/*
 * Sets up render modes and makes material copies that carry a recognisable set of hide flags. Both
 * Instantiate variants flag what they create, and InstantiateIfNonRuntime reads those flags to
 * decide whether a copy is still needed.
 */
#include "core/graphics/MaterialHelper.h"

namespace orvanta {

using namespace platform;

namespace {

Shared<Material> Flagged(Shared<Material> material) {
    MaterialHelper::FlagAsRuntimeInstance(material);
    return material;
}

int RenderQueueOf(MaterialHelper::ERenderingMode mode) {
    switch (mode) {
        case MaterialHelper::ERenderingMode::Opaque:
            return MaterialHelper::_iRenderQueueGeometry;
        case MaterialHelper::ERenderingMode::Cutout:
            return MaterialHelper::_iRenderQueueAlphaTest;
        default:
            return MaterialHelper::_iRenderQueueTransparent;
    }
}

}

void MaterialHelper::SetRenderMode(Material* material, ERenderingMode mode, int renderQueueOffset) {
    if (!material) {
        return;
    }
    // The range check relies on Opaque being the first and Transparent the last mode. Any other
    // value takes the path below, which zeroes those state properties the shader has and sets the
    // queue to the offset less one, so -1 for an offset of 0.
    if (mode >= ERenderingMode::Opaque && mode <= ERenderingMode::Transparent) {
        material->SetMode(mode);
        material->SetRenderQueue(RenderQueueOf(mode) + renderQueueOffset);
        return;
    }
    for (const PropertyId state : {"_SrcBlend", "_DstBlend", "_ZWrite"}) {
        if (material->HasProperty(state)) {
            material->SetInt(state, 0);
        }
    }
    material->SetRenderQueue(renderQueueOffset - 1);
}

MaterialHelper::ERenderingMode MaterialHelper::GetStandardShaderRenderingMode(
    const Material* material) {
    return material ? material->Mode() : ERenderingMode::Opaque;
}

bool MaterialHelper::MatchShader(const Shader* a, const Shader* b, ShaderMatchMode mode) {
    // Two nulls match in either mode; a null and a shader never do.
    return a == b || (a && b && mode == ShaderMatchMode::Name && a->Name() == b->Name());
}

Shared<Material> MaterialHelper::Instantiate(Shader* shader) {
    return shader ? Flagged(MakeShared<Material>(shader)) : nullptr;
}

Shared<Material> MaterialHelper::Instantiate(const Material* material) {
    return material ? Flagged(material->Clone()) : nullptr;
}

Shared<Material> MaterialHelper::InstantiateIfNonRuntime(Material* material) {
    // A runtime copy is returned itself and shared with the caller, not cloned. Null counts as no
    // runtime copy and comes back as null.
    return IsRuntimeInstance(material) ? Shared<Material>(material) : Instantiate(material);
}

void MaterialHelper::FlagAsRuntimeInstance(Material* material) {
    if (material) {
        // Added to the flags already set, which stay.
        material->SetHideFlags(material->HideFlags() | MaterialInstanceFlags);
    }
}

bool MaterialHelper::IsRuntimeInstance(const Material* material) {
    // All bits of the mask must be set, not just some. Hidden copies pass too, since 61 contains
    // 52.
    return material && (material->HideFlags() & MaterialInstanceFlags) == MaterialInstanceFlags;
}

}
