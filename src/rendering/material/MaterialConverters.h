#pragma once

#include "core/values/ForwardingGuard.h"
#include "core/values/Pair.h"
#include "rendering/material/ConvertMaterial.h"

#include <optional>
#include <unordered_map>

namespace orvanta {

using PairMaterialMaterial = Pair<Shared<platform::Material>, Shared<platform::Material>>;
using PairShaderShader = Pair<Shared<platform::Shader>, Shared<platform::Shader>>;

/// A plain copy.
class ConvertMaterialSimple : public ConvertMaterial {
public:
    Shared<platform::Material> CreateMaterial(platform::Material* source) override {
        return MaterialHelper::Instantiate(source);
    }
};

/// The source itself when reusing, and a copy otherwise.
class ConvertMaterialPassThrough final : public ConvertMaterialSimple {
public:
    Shared<platform::Material> GetExistingOrCreateMaterial(platform::Material* source,
                                                           bool reuseExisting) override {
        return reuseExisting ? Shared<platform::Material>(source) : CreateMaterial(source);
    }
};

/// A copy of the material that is paired with the source, with the source's values.
class ConvertMaterialMaterialRemap final : public ConvertMaterial {
public:
    Shared<platform::Material> CreateMaterial(platform::Material* source) override;

    void SetMaterialRemap(std::vector<PairMaterialMaterial> remap);

    static void Describe(platform::TypeBuilder<ConvertMaterialMaterialRemap>& type);

private:
    const PairMaterialMaterial* FirstPairOf(const platform::Material* source);

    std::vector<PairMaterialMaterial> _materialRemap;
    CopyTemplates _materialCopyTemplates;
    /// Where the first pair of each key stands, made at the first conversion after the pairs
    /// are written, so that finding a material's pair costs the same however many there are.
    std::optional<std::unordered_map<const platform::Material*, std::size_t>> _firstPairOf;
};

/// A material of the shader that is paired with the source's, with the source's values.
class ConvertMaterialShaderRemap final : public ConvertMaterial {
public:
    Shared<platform::Material> CreateMaterial(platform::Material* source) override;

    static void Describe(platform::TypeBuilder<ConvertMaterialShaderRemap>& type);

private:
    MaterialHelper::ShaderMatchMode _matchMode{};
    std::vector<PairShaderShader> _shaderRemap;
    CopyTemplates _materialCopyTemplates;
};

/// The same, with a shader for each render mode.
class ConvertMaterialStandardShaderRemap final : public ConvertMaterial {
public:
    struct ShaderConvert {
        Shared<platform::Shader> Shader;
        CopyTemplates MaterialCopyTemplates;

        static void Describe(platform::TypeBuilder<ShaderConvert>& type);
    };

    Shared<platform::Material> CreateMaterial(platform::Material* source) override;

    static void Describe(platform::TypeBuilder<ConvertMaterialStandardShaderRemap>& type);

private:
    MaterialHelper::ShaderMatchMode _matchMode{};
    std::vector<Shared<platform::Shader>> _shadersMatch;
    ShaderConvert _shaderOpaque;
    ShaderConvert _shaderCutout;
    ShaderConvert _shaderFade;
    ShaderConvert _shaderTransparent;
};

/// A copy of one material for every source. Unless values are carried over, reuse shares one copy.
class ConvertMaterialStatic final : public ConvertMaterial {
public:
    Shared<platform::Material> CreateMaterial(platform::Material* source) override;
    Shared<platform::Material> GetExistingOrCreateMaterial(platform::Material* source,
                                                           bool reuseExisting) override;

    static void Describe(platform::TypeBuilder<ConvertMaterialStatic>& type);

private:
    Shared<platform::Material> _materialStatic;
    bool _copyMaterialProperties = false;
    CopyTemplates _materialCopyTemplates;
    Shared<platform::Material> _materialStaticInstance;
};

/// The result of the first of several converters that has one. A converter that leads back to it
/// gives none.
class ConvertMaterialMultiple final : public ConvertMaterial {
public:
    using ConvertMaterial::Convert;

    Shared<platform::Material> CreateMaterial(platform::Material*) override { return nullptr; }
    bool Convert(platform::Material* material, Shared<platform::Material>& converted,
                 bool reuseExisting) override;

    static void Describe(platform::TypeBuilder<ConvertMaterialMultiple>& type);

private:
    std::vector<Ref<ConvertMaterial>> _convertMaterialTemplates;
    ForwardingGuard _converting;
};

}
