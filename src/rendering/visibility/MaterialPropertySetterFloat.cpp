/*
 * Carries out the follow-up steps for a fading material once its value is known. Three of them
 * split at 1, so 0.99 still counts as fading and 1 as fully shown, while the one that switches
 * objects splits at 0. Two work on the material passed in, and two go through the selections that
 * refer to it.
 */
#include "rendering/visibility/MaterialPropertySetterFloat.h"

#include "platform/scene/SceneObject.h"

namespace orvanta {

using platform::Material;

void MaterialPropertySetterFloatRenderOrder::Set(Material* material, const MaterialSelections&,
                                                 float value) const {
    if (material) {
        material->SetRenderQueue(value < 1 ? RenderQueueTransparent : RenderQueueOpaque);
    }
}

void MaterialPropertySetterFloatRenderType::Set(Material* material, const MaterialSelections&,
                                                float value) const {
    MaterialHelper::SetRenderMode(material, value < 1 ? RenderTypeTransparent : RenderTypeOpaque,
                                  value < 1 ? RenderQueueTransparent : RenderQueueOpaque);
}

void MaterialPropertySetterFloatSetActiveSceneObject::Set(Material*,
                                                          const MaterialSelections& references,
                                                          float value) const {
    for (const MaterialSelection& selection : references) {
        // A selection may have lost its reference or have no renderer; such entries are skipped
        // and the rest still handled.
        if (selection.Reference() && selection.Reference()->Renderer()) {
            selection.Reference()->Renderer()->Owner().SetActive(value > 0);
        }
    }
}

void MaterialPropertySetterFloatSwapMaterial::Set(Material* material,
                                                  const MaterialSelections& references,
                                                  float value) const {
    for (const MaterialSelection& selection : references) {
        if (selection.Reference()) {
            // Each selection gets back its own material at 1, so selections that shared one fading
            // material can part again.
            selection.Reference()->SetMaterial(value < 1 ? material : selection.Material());
        }
    }
}

}
