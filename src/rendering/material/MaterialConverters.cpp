/*
 * Makes materials by several rules: from a paired material, from a shader paired with the source's
 * or chosen by render mode, from one fixed material, or by asking a list of other converters in
 * turn. Those that carry values over instantiate first and then copy through one helper. A null
 * result means no conversion, and the converter with a list then goes on to its next entry.
 * Besides the base's map, an index of pairs and one shared copy are kept between calls.
 */
#include "rendering/material/MaterialConverters.h"

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"

#include <set>
#include <tuple>

namespace orvanta {

using namespace platform;

namespace {

/// The converters that answered no while the outermost converter of several converts. Asked
/// again for the same material in the same way, such a converter would answer no again, as one
/// that answers yes ends the walk.
class RefusedWhileConverting {
public:
    bool Converts(ConvertMaterial& converter, Material* material, Shared<Material>& converted,
                  bool reuseExisting) {
        // The flag is part of the key because a converter may take a different path with reuse
        // than without.
        const Key key{&converter, material, reuseExisting};
        // Skipping the call also keeps the converter from raising its event again with a null
        // result.
        if (_refused->contains(key)) {
            return false;
        }
        if (converter.Convert(material, converted, reuseExisting)) {
            return true;
        }
        _refused->insert(key);
        return false;
    }

private:
    using Key = std::tuple<const ConvertMaterial*, const Material*, bool>;
    WalkMemo<RefusedWhileConverting, std::set<Key>> _refused;
};

// Copies every property before the templates run. With a null source or target nothing is copied,
// and the target comes back as it was given.
Shared<Material> WithValuesOf(const Material* source, Shared<Material> target,
                              const ConvertMaterial::CopyTemplates& templates) {
    ConvertMaterial::CopyMaterialProperties(source, target, templates, true);
    return target;
}

}

Shared<Material> ConvertMaterialMaterialRemap::CreateMaterial(Material* source) {
    const PairMaterialMaterial* pair = FirstPairOf(source);
    const Material* paired = pair ? pair->Value().Get() : nullptr;
    return WithValuesOf(source,
                        MaterialHelper::Instantiate(_materialRemap.empty() ? source : paired),
                        _materialCopyTemplates);
}

// The index holds positions in the old list, so it is dropped together with that list and built
// again when next needed. Describe registers this setter so that reflected writes drop it too.
void ConvertMaterialMaterialRemap::SetMaterialRemap(std::vector<PairMaterialMaterial> remap) {
    _materialRemap = std::move(remap);
    _firstPairOf.reset();
}

// The result points into _materialRemap and holds only until the list is replaced. Where a key
// occurs twice the earlier pair wins, by either way of searching.
const PairMaterialMaterial* ConvertMaterialMaterialRemap::FirstPairOf(const Material* source) {
    const auto isSource = [source](const PairMaterialMaterial& each) {
        return each.Key() == source;
    };
    if (!source) {
        // A key whose material has been destroyed since reads as none.
        const auto pair = std::ranges::find_if(_materialRemap, isSource);
        return pair == _materialRemap.end() ? nullptr : &*pair;
    }
    if (!_firstPairOf) {
        _firstPairOf.emplace();
        for (std::size_t index = 0; index < _materialRemap.size(); ++index) {
            if (const Material* key = _materialRemap[index].Key()) {
                // An existing entry is left alone by emplace: keys A, B, A give A at 0 and B at 1.
                _firstPairOf->emplace(key, index);
            }
        }
    }
    // A key destroyed since no longer answers for its material, nor does any later pair of the
    // same key; what was none then stays none.
    const auto found = _firstPairOf->find(source);
    return found != _firstPairOf->end() && found->second < _materialRemap.size() &&
                   isSource(_materialRemap[found->second])
               ? &_materialRemap[found->second]
               : nullptr;
}

void ConvertMaterialMaterialRemap::Describe(TypeBuilder<ConvertMaterialMaterialRemap>& type) {
    type.Base<ConvertMaterial>()
        .Field("_materialRemap", &ConvertMaterialMaterialRemap::_materialRemap,
               &ConvertMaterialMaterialRemap::SetMaterialRemap)
        .Field("_materialCopyTemplates", &ConvertMaterialMaterialRemap::_materialCopyTemplates);
}

Shared<Material> ConvertMaterialShaderRemap::CreateMaterial(Material* source) {
    if (!source || _shaderRemap.empty()) {
        return WithValuesOf(source, MaterialHelper::Instantiate(source), _materialCopyTemplates);
    }
    // Pairs are tried in order and the first match decides, so a pair that matches more loosely
    // has to stand after a stricter one.
    for (const PairShaderShader& pair : _shaderRemap) {
        if (MaterialHelper::MatchShader(pair.Key(), source->Shader(), _matchMode)) {
            return WithValuesOf(source, MaterialHelper::Instantiate(pair.Value()),
                                _materialCopyTemplates);
        }
    }
    // Pairs exist but none fits, which is a refusal rather than a plain copy.
    return nullptr;
}

void ConvertMaterialShaderRemap::Describe(TypeBuilder<ConvertMaterialShaderRemap>& type) {
    type.Base<ConvertMaterial>()
        .Field("_matchMode", &ConvertMaterialShaderRemap::_matchMode)
        .Field("_shaderRemap", &ConvertMaterialShaderRemap::_shaderRemap)
        .Field("_materialCopyTemplates", &ConvertMaterialShaderRemap::_materialCopyTemplates);
}

Shared<Material> ConvertMaterialStandardShaderRemap::CreateMaterial(Material* source) {
    // Reads source without a check, so it may run only after the null test that stands first in
    // the condition below.
    const auto matches = [&](const Shader* shader) {
        return MaterialHelper::MatchShader(shader, source->Shader(), _matchMode);
    };
    // An empty _shadersMatch also ends here, because none_of over nothing is true.
    if (!source || std::ranges::none_of(_shadersMatch, matches)) {
        return nullptr;
    }
    // The order must follow the numeric values of the rendering mode, which is used as the index:
    // a mode of 2 picks _shaderFade.
    const ShaderConvert* byMode[] = {&_shaderOpaque, &_shaderCutout, &_shaderFade,
                                     &_shaderTransparent};
    const ShaderConvert& record =
        *byMode[static_cast<int>(MaterialHelper::GetStandardShaderRenderingMode(source))];
    return WithValuesOf(source, MaterialHelper::Instantiate(record.Shader),
                        record.MaterialCopyTemplates);
}

void ConvertMaterialStandardShaderRemap::ShaderConvert::Describe(TypeBuilder<ShaderConvert>& type) {
    type.Field("_shader", &ShaderConvert::Shader)
        .Field("_materialCopyTemplates", &ShaderConvert::MaterialCopyTemplates);
}

void ConvertMaterialStandardShaderRemap::Describe(
    TypeBuilder<ConvertMaterialStandardShaderRemap>& type) {
    using Self = ConvertMaterialStandardShaderRemap;
    type.Base<ConvertMaterial>()
        .Field("_matchMode", &Self::_matchMode)
        .Field("_shadersMatch", &Self::_shadersMatch)
        .Field("_shaderOpaque", &Self::_shaderOpaque)
        .Field("_shaderCutout", &Self::_shaderCutout)
        .Field("_shaderFade", &Self::_shaderFade)
        .Field("_shaderTransparent", &Self::_shaderTransparent);
}

Shared<Material> ConvertMaterialStatic::CreateMaterial(Material* source) {
    const Shared<Material> copy = source ? MaterialHelper::Instantiate(_materialStatic) : nullptr;
    return _copyMaterialProperties ? WithValuesOf(source, copy, _materialCopyTemplates) : copy;
}

Shared<Material> ConvertMaterialStatic::GetExistingOrCreateMaterial(Material* source,
                                                                    bool reuseExisting) {
    // Carried-over values make the result differ by source, so that case needs the base's map.
    // Otherwise one instance answers for all: sources A and B both get the same material.
    if (!reuseExisting || _copyMaterialProperties) {
        return ConvertMaterial::GetExistingOrCreateMaterial(source, reuseExisting);
    }
    if (!_materialStaticInstance) {
        _materialStaticInstance = MaterialHelper::Instantiate(_materialStatic);
    }
    return _materialStaticInstance;
}

void ConvertMaterialStatic::Describe(TypeBuilder<ConvertMaterialStatic>& type) {
    type.Base<ConvertMaterial>()
        .Field("_materialStatic", &ConvertMaterialStatic::_materialStatic)
        .Field("_copyMaterialProperties", &ConvertMaterialStatic::_copyMaterialProperties)
        .Field("_materialCopyTemplates", &ConvertMaterialStatic::_materialCopyTemplates);
}

bool ConvertMaterialMultiple::Convert(Material* material, Shared<Material>& converted,
                                      bool reuseExisting) {
    // Cleared first so that each early return leaves null along with its false.
    converted = nullptr;
    if (!material) {
        return false;
    }
    const ForwardingScope converting(_converting, *this, "ConvertMaterialMultiple.Convert",
                                     "_convertMaterialTemplates");
    if (!converting) {
        return false;
    }
    if (_convertMaterialTemplates.empty()) {
        Log::Warning("[ConvertMaterialMultiple.Convert] No material convert templates.");
    }
    // What a converter reports is wired, and may change the list.
    const std::vector<Ref<ConvertMaterial>> converters = _convertMaterialTemplates;
    // With a list of X and an inner converter whose own list is X and Y, a refusal by X is
    // remembered, so the inner one goes straight to Y.
    RefusedWhileConverting walk;
    // List order is priority, as any_of stops at the first yes; empty entries are skipped. This
    // override does not raise _materialConverted itself, and leaves reporting to the converters it
    // asks.
    return std::ranges::any_of(converters, [&](ConvertMaterial* converter) {
        return converter && walk.Converts(*converter, material, converted, reuseExisting);
    });
}

void ConvertMaterialMultiple::Describe(TypeBuilder<ConvertMaterialMultiple>& type) {
    type.Base<ConvertMaterial>().Field("_convertMaterialTemplates",
                                       &ConvertMaterialMultiple::_convertMaterialTemplates);
}

}
