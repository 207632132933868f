/*
 * Defines one yes-or-no question about a material and four ready answers to it, from accepting any
 * material to demanding a shader and a rendering mode. Callers hold the base type and call Match,
 * so the kinds can be mixed in one list, as SOMaterialPropertiesCopy does.
 */
#pragma once

#include "core/graphics/MaterialHelper.h"

namespace orvanta {

/// A settings asset that tells whether a material qualifies. A missing material never does.
class SOMaterialMatch : public platform::Asset {
public:
    // Implementations must accept null and answer false for it.
    virtual bool Match(const platform::Material* material) const = 0;
};

// Useful where a list needs an entry that lets everything through, since an empty matcher list
// accepts nothing.
class SOMaterialMatchAny final : public SOMaterialMatch {
public:
    bool Match(const platform::Material* material) const override { return material != nullptr; }
};

class SOMaterialMatchMaterial final : public SOMaterialMatch {
public:
    bool Match(const platform::Material* material) const override;

    static void Describe(platform::TypeBuilder<SOMaterialMatchMaterial>& type);

private:
    Shared<platform::Material> _material;
};

class SOMaterialMatchShader final : public SOMaterialMatch {
public:
    bool Match(const platform::Material* material) const override;

    static void Describe(platform::TypeBuilder<SOMaterialMatchShader>& type);

private:
    // Starts as the enum's zero value until scene data sets it.
    MaterialHelper::ShaderMatchMode _matchMode{};
    Shared<platform::Shader> _shader;
};

/// A shader in one render mode.
class SOMaterialMatchStandardShader final : public SOMaterialMatch {
public:
    bool Match(const platform::Material* material) const override;

    static void Describe(platform::TypeBuilder<SOMaterialMatchStandardShader>& type);

private:
    MaterialHelper::ShaderMatchMode _matchMode{};
    Shared<platform::Shader> _shaders;
    MaterialHelper::ERenderingMode _mode{};
};

}
