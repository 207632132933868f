/*
 * Writes an alpha or a render queue into a renderer's own materials on every update, so an
 * animated value takes effect and a change made elsewhere is overwritten.
 */
#include "energy/staging/RendererOverrides.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/objects/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void FadeMaterialsHelper::FirstUpdate() {
    rend = Owner().GetComponent<platform::Renderer>();
}

void FadeMaterialsHelper::Update() {
    if (!rend) {
        return;
    }
    for (platform::Material* material : rend->OwnMaterials()) {
        if (material) {
            // Only the alpha is replaced; the colour is read back from the material each time.
            material->SetMainColor(material->MainColor().WithAlpha(blend_value));
        }
    }
}

void FadeMaterialsHelper::Describe(platform::TypeBuilder<FadeMaterialsHelper>& type) {
    type.Field("blend_value", &FadeMaterialsHelper::blend_value);
}

void TransparentOrder::Update() {
    // Looked up on each update, so a renderer that is added later is still found.
    auto* renderer = Owner().GetComponent<platform::Renderer>();
    if (platform::Material* material = renderer ? renderer->OwnMaterial() : nullptr) {
        material->SetRenderQueue(renderQueue);
    }
}

void TransparentOrder::Describe(platform::TypeBuilder<TransparentOrder>& type) {
    type.Field("renderQueue", &TransparentOrder::renderQueue);
}

}
