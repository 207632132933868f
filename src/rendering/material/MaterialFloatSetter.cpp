/*
 * Writes and reads one number on a material, as a float property or as a colour's alpha, and lets
 * a settings asset hand out one setter built on first request.
 */
#include "rendering/material/MaterialFloatSetter.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using platform::Material;

void MaterialFloatSetter::Set(Material* material, float value) const {
    if (material) {
        material->SetFloat(_property, value);
    }
}

float MaterialFloatSetter::Get(const Material* material) const {
    return material && material->HasProperty(_property) ? material->GetFloat(_property) : 1;
}

void MaterialFloatToColorPropertySetter::Set(Material* material, float value) const {
    if (material) {
        // Reads the colour back first so that red, green and blue stay as they are.
        material->SetColor(_property, material->GetColor(_property).WithAlpha(value));
    }
}

float MaterialFloatToColorPropertySetter::Get(const Material* material) const {
    return material ? material->GetColor(_property).a : 0;
}

std::shared_ptr<MaterialFloatSetter> SOMaterialFloatSetter::Setter() {
    // A null from GetSetter is not remembered, so it is asked again next time.
    if (!_setter) {
        _setter = GetSetter();
    }
    return _setter;
}

void SOMaterialFloatSetter::Describe(platform::TypeBuilder<SOMaterialFloatSetter>& type) {
    type.Field("_shader", &SOMaterialFloatSetter::_shader)
        .Field("_propertyName", &SOMaterialFloatSetter::_propertyName);
}

}
