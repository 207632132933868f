/*
 * Sets named properties on a material, either one passed in or the component's own. The one-value
 * members in the header get their target from WorkingMaterial and hand it, with the configured
 * name, to the static setters here, which all go through Write and so share one guard.
 * WorkingMaterial makes the material on first need and records the copy in _ownCopy. Removed
 * relies on that record to decide whether the material may be destroyed.
 */
#include "rendering/material/MaterialSetProperty.h"

#include "core/graphics/MaterialHelper.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using namespace platform;

namespace {

// Takes the setter as a member pointer, so the eight static setters need no guard of their own for
// the target. A null material, an empty name or a property that the material lacks ends the call
// without a write or a message. The null test has to come first because HasProperty is called
// through the pointer.
template <class Setter, class Value>
void Write(Material* material, std::string_view name, Setter set, const Value& value) {
    if (material && !name.empty() && material->HasProperty(name)) {
        (material->*set)(name, value);
    }
}

}

void MaterialSetProperty::SetBuffer(Material* material, const DataBuffer* value,
                                    std::string_view name) {
    // Write takes a reference, so the pointer is tested before it is dereferenced. A null buffer
    // leaves the property as it was.
    if (value) {
        Write(material, name, &Material::SetBuffer, *value);
    }
}

void MaterialSetProperty::SetColor(Material* material, Color value, std::string_view name) {
    Write(material, name, &Material::SetColor, value);
}

void MaterialSetProperty::SetFloat(Material* material, float value, std::string_view name) {
    Write(material, name, &Material::SetFloat, value);
}

void MaterialSetProperty::SetInt(Material* material, int value, std::string_view name) {
    Write(material, name, &Material::SetInt, value);
}

void MaterialSetProperty::SetVector(Material* material, Vector4 value, std::string_view name) {
    Write(material, name, &Material::SetVector, value);
}

void MaterialSetProperty::SetTexture(Material* material, Texture* value, std::string_view name) {
    // Null does not clear the property: the texture already set there stays.
    if (value) {
        Write(material, name, &Material::SetTexture, value);
    }
}

void MaterialSetProperty::SetTextureOffset(Material* material, Vector2 value,
                                           std::string_view name) {
    Write(material, name, &Material::SetTextureOffset, value);
}

void MaterialSetProperty::SetTextureScale(Material* material, Vector2 value,
                                          std::string_view name) {
    Write(material, name, &Material::SetTextureScale, value);
}

void MaterialSetProperty::Removed() {
    // Announced once destroyed; the handle kept here lets listeners still compare the pointer.
    const Shared<Material> held = std::exchange(_material, nullptr);
    // A material assigned from outside differs from _ownCopy, so it is only let go of and not
    // destroyed.
    if (Material* material = held; material && material == _ownCopy) {
        material->Destroy();
        _onMaterialDestroyed.Raise(material);
    }
}

Material* MaterialSetProperty::WorkingMaterial() {
    // An assigned material wins over the template. With neither, the result is null, which Write
    // skips.
    if (!_material && _createFromTemplate && _materialTemplate) {
        _material = MaterialHelper::InstantiateHidden(_materialTemplate);
        // Both members are set before the event goes out, so a listener that writes through this
        // component reaches the new copy instead of making another.
        _ownCopy = _material.Get();
        _onMaterialCreated.Raise(_material);
    }
    return _material;
}

void MaterialSetProperty::Describe(TypeBuilder<MaterialSetProperty>& type) {
    using Self = MaterialSetProperty;
    // Overload picks the one-value form of each setter, since the same name also has a static form
    // that takes the material and the property name.
    type.Field("_material", &Self::_material)
        .Field("_createFromTemplate", &Self::_createFromTemplate)
        .Field("_materialTemplate", &Self::_materialTemplate)
        .Field("_onMaterialCreated", &Self::_onMaterialCreated)
        .Field("_onMaterialDestroyed", &Self::_onMaterialDestroyed)
        .Field("_sBufferProperty", &Self::_sBufferProperty)
        .Field("_sColorProperty", &Self::_sColorProperty)
        .Field("_sTextureProperty", &Self::_sTextureProperty)
        .Field("_sFloatProperty", &Self::_sFloatProperty)
        .Field("_sIntProperty", &Self::_sIntProperty)
        .Field("_sVectorProperty", &Self::_sVectorProperty)
        .Property("BufferProperty", &Self::BufferProperty, &Self::SetBufferProperty)
        .Property("ColorProperty", &Self::ColorProperty, &Self::SetColorProperty)
        .Property("TextureProperty", &Self::TextureProperty, &Self::SetTextureProperty)
        .Property("FloatProperty", &Self::FloatProperty, &Self::SetFloatProperty)
        .Property("IntProperty", &Self::IntProperty, &Self::SetIntProperty)
        .Property("VectorProperty", &Self::VectorProperty, &Self::SetVectorProperty)
        .Handler("SetBuffer", Overload<DataBuffer*>(&Self::SetBuffer))
        .Handler("SetColor", Overload<Color>(&Self::SetColor))
        .Handler("SetFloat", Overload<float>(&Self::SetFloat))
        .Handler("SetInt", Overload<int>(&Self::SetInt))
        .Handler("SetVector", Overload<Vector4>(&Self::SetVector))
        .Handler("SetTexture", Overload<Texture*>(&Self::SetTexture))
        .Handler("SetTextureOffset", Overload<Vector2>(&Self::SetTextureOffset))
        .Handler("SetTextureScale", Overload<Vector2>(&Self::SetTextureScale));
}

}
