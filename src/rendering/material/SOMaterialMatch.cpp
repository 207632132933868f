/*
 * Decides whether a material meets a configured condition: being one particular material, having a
 * matching shader, or having a matching shader in a given rendering mode. Each test checks for
 * null before it reads the material, and the shader comparison itself is left to MaterialHelper.
 */
#include "rendering/material/SOMaterialMatch.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using namespace platform;

// Compares identity, not content, so a copy made from _material does not match. An unset _material
// matches nothing, because null is ruled out first.
bool SOMaterialMatchMaterial::Match(const Material* material) const {
    return material && material == _material;
}

void SOMaterialMatchMaterial::Describe(TypeBuilder<SOMaterialMatchMaterial>& type) {
    type.Field("_material", &SOMaterialMatchMaterial::_material);
}

bool SOMaterialMatchShader::Match(const Material* material) const {
    return material && MaterialHelper::MatchShader(material->Shader(), _shader, _matchMode);
}

void SOMaterialMatchShader::Describe(TypeBuilder<SOMaterialMatchShader>& type) {
    type.Field("_matchMode", &SOMaterialMatchShader::_matchMode)
        .Field("_shader", &SOMaterialMatchShader::_shader);
}

// The rendering mode is looked up only once the shader has matched.
bool SOMaterialMatchStandardShader::Match(const Material* material) const {
    return material && MaterialHelper::MatchShader(material->Shader(), _shaders, _matchMode) &&
           MaterialHelper::GetStandardShaderRenderingMode(material) == _mode;
}

void SOMaterialMatchStandardShader::Describe(TypeBuilder<SOMaterialMatchStandardShader>& type) {
    type.Field("_matchMode", &SOMaterialMatchStandardShader::_matchMode)
        .Field("_shaders", &SOMaterialMatchStandardShader::_shaders)
        .Field("_mode", &SOMaterialMatchStandardShader::_mode);
}

}
