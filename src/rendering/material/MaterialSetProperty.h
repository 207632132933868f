/*
 * Lets an event with a single value drive a material property, with the property name kept as
 * configuration per value type. Each write exists twice: a one-value member that uses the
 * component's material and stored name, and a static form that takes both from the caller. The
 * component either uses an assigned material or creates one from the template at the first write,
 * and it announces the creation and destruction of such a copy through two events.
 */
#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Writes what events deliver into named properties of one material, which it can make from a
/// template. A write to a property that the material lacks is skipped.
class MaterialSetProperty final : public platform::Component {
public:
    const std::string& BufferProperty() const { return _sBufferProperty; }
    void SetBufferProperty(std::string name) { _sBufferProperty = std::move(name); }
    const std::string& ColorProperty() const { return _sColorProperty; }
    void SetColorProperty(std::string name) { _sColorProperty = std::move(name); }
    const std::string& TextureProperty() const { return _sTextureProperty; }
    void SetTextureProperty(std::string name) { _sTextureProperty = std::move(name); }
    const std::string& FloatProperty() const { return _sFloatProperty; }
    void SetFloatProperty(std::string name) { _sFloatProperty = std::move(name); }
    const std::string& IntProperty() const { return _sIntProperty; }
    void SetIntProperty(std::string name) { _sIntProperty = std::move(name); }
    const std::string& VectorProperty() const { return _sVectorProperty; }
    void SetVectorProperty(std::string name) { _sVectorProperty = std::move(name); }

    // WorkingMaterial runs before the value and the name are checked, so even a null buffer or an
    // empty name can create the copy and raise the created event. The same holds for the other
    // one-value setters.
    void SetBuffer(platform::DataBuffer* value) {
        SetBuffer(WorkingMaterial(), value, _sBufferProperty);
    }
    void SetColor(Color value) { SetColor(WorkingMaterial(), value, _sColorProperty); }
    void SetFloat(float value) { SetFloat(WorkingMaterial(), value, _sFloatProperty); }
    void SetInt(int value) { SetInt(WorkingMaterial(), value, _sIntProperty); }
    void SetVector(Vector4 value) { SetVector(WorkingMaterial(), value, _sVectorProperty); }
    void SetTexture(platform::Texture* value) {
        SetTexture(WorkingMaterial(), value, _sTextureProperty);
    }
    void SetTextureOffset(Vector2 value) {
        SetTextureOffset(WorkingMaterial(), value, _sTextureProperty);
    }
    void SetTextureScale(Vector2 value) {
        SetTextureScale(WorkingMaterial(), value, _sTextureProperty);
    }

    // The static forms use no component state and never create a material, so they work on
    // whatever material the caller holds.
    static void SetBuffer(platform::Material* material, const platform::DataBuffer* value,
                          std::string_view name);
    static void SetColor(platform::Material* material, Color value, std::string_view name);
    static void SetFloat(platform::Material* material, float value, std::string_view name);
    static void SetInt(platform::Material* material, int value, std::string_view name);
    static void SetVector(platform::Material* material, Vector4 value, std::string_view name);
    static void SetTexture(platform::Material* material, platform::Texture* value,
                           std::string_view name);
    static void SetTextureOffset(platform::Material* material, Vector2 value,
                                 std::string_view name);
    static void SetTextureScale(platform::Material* material, Vector2 value, std::string_view name);

    MaterialArgumentEvent& OnMaterialCreated() { return _onMaterialCreated; }
    MaterialArgumentEvent& OnMaterialDestroyed() { return _onMaterialDestroyed; }

    /// Destroys the material only if it is its own copy.
    void Removed() override;

    static void Describe(platform::TypeBuilder<MaterialSetProperty>& type);

private:
    // May change state: it can fill _material and raise the created event. The result can be null.
    platform::Material* WorkingMaterial();

    Shared<platform::Material> _material;
    // Has an effect only while _material is empty and a template is set.
    bool _createFromTemplate = false;
    Shared<platform::Material> _materialTemplate;
    MaterialArgumentEvent _onMaterialCreated;
    MaterialArgumentEvent _onMaterialDestroyed;
    // An empty name makes the write do nothing, so buffer, float, int and vector writes have no
    // effect until a name is configured.
    std::string _sBufferProperty;
    std::string _sColorProperty = "_Tint";
    // Shared by the texture, its offset and its scale, so renaming it redirects all three.
    std::string _sTextureProperty = "_MainTex";
    std::string _sFloatProperty;
    std::string _sIntProperty;
    std::string _sVectorProperty;
    // Stays empty for an assigned material. Only a material equal to this one is destroyed on
    // removal.
    Ref<platform::Material> _ownCopy;
};

}
