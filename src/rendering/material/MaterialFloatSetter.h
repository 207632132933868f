#pragma once

#include "platform/render/material/Material.h"

namespace orvanta {

/// Writes one number into a float property.
class MaterialFloatSetter {
public:
    explicit MaterialFloatSetter(std::string_view propertyName) : _property(propertyName) {}
    virtual ~MaterialFloatSetter() = default;

    const std::string& PropertyName() const { return _property.Name(); }
    int PropertyHash() const { return _property.Value(); }

    virtual void Set(platform::Material* material, float value) const;
    /// 1 without the material or the property.
    virtual float Get(const platform::Material* material) const;

protected:
    platform::PropertyId _property;
};

/// Writes it into the alpha of a colour property.
class MaterialFloatToColorPropertySetter final : public MaterialFloatSetter {
public:
    using MaterialFloatSetter::MaterialFloatSetter;

    void Set(platform::Material* material, float value) const override;
    /// 0 without a material.
    float Get(const platform::Material* material) const override;
};

/// A settings asset that names the setter for the materials of one shader.
class SOMaterialFloatSetter : public platform::Asset {
public:
    platform::Shader* Shader() const { return _shader; }
    /// Made once and shared. Null without a property name.
    std::shared_ptr<MaterialFloatSetter> Setter();

    /// A new one.
    virtual std::shared_ptr<MaterialFloatSetter> GetSetter() const = 0;

    static void Describe(platform::TypeBuilder<SOMaterialFloatSetter>& type);

protected:
    std::string _propertyName;

private:
    Shared<platform::Shader> _shader;
    std::shared_ptr<MaterialFloatSetter> _setter;
};

template <class Kind>
class SOMaterialFloatSetterOf final : public SOMaterialFloatSetter {
public:
    std::shared_ptr<MaterialFloatSetter> GetSetter() const override {
        return _propertyName.empty() ? nullptr : std::make_shared<Kind>(_propertyName);
    }
};

using SOMaterialFloatSetterDefault = SOMaterialFloatSetterOf<MaterialFloatSetter>;
using SOMaterialFloatToColorPropertySetter =
    SOMaterialFloatSetterOf<MaterialFloatToColorPropertySetter>;

}
