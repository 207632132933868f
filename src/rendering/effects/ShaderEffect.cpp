/*
 * Disables an effect that lacks a supported shader, and makes its material when first asked.
 */
#include "rendering/effects/ShaderEffect.h"

#include "core/graphics/MaterialHelper.h"

namespace orvanta {

void ShaderEffect::FirstUpdate() {
    if (!_shader || !_shader->IsSupported()) {
        SetEnabled(false);
    }
}

platform::Material* ShaderEffect::Material() {
    // Kept until Deactivated drops it.
    if (!m_Material) {
        m_Material = MaterialHelper::InstantiateHidden(_shader);
    }
    return m_Material;
}

}
