#include "rendering/effects/ShaderEffect.h"

#include "core/graphics/MaterialHelper.h"

namespace orvanta {

void ShaderEffect::FirstUpdate() {
    if (!_shader || !_shader->IsSupported()) {
        SetEnabled(false);
    }
}

platform::Material* ShaderEffect::Material() {
    if (!_material) {
        _material = MaterialHelper::InstantiateHidden(_shader);
    }
    return _material;
}

}
