/*
 * Checks whether a pair of materials qualifies for a copy by running each one through its own list
 * of matchers. Match only answers the question, and CopyMaterialProperties does not ask it again,
 * so a caller that wants the check has to make it first.
 */
#include "rendering/material/SOMaterialPropertiesCopy.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using namespace platform;

namespace {

// An empty list accepts nothing, and an unset entry in the list is skipped.
bool AnyMatches(const std::vector<Shared<SOMaterialMatch>>& matchers, const Material* material) {
    return material && std::ranges::any_of(matchers, [material](const SOMaterialMatch* matcher) {
               return matcher && matcher->Match(material);
           });
}

}

bool SOMaterialPropertiesCopy::Match(const Material* source, const Material* target) const {
    return AnyMatches(_sourcematches, source) && AnyMatches(_targetMatches, target);
}

void SOMaterialPropertiesCopy::Describe(TypeBuilder<SOMaterialPropertiesCopy>& type) {
    type.Field("_sourcematches", &SOMaterialPropertiesCopy::_sourcematches)
        .Field("_targetMatches", &SOMaterialPropertiesCopy::_targetMatches);
}

void SOMaterialPropertiesCopyStandardShaderMode::Describe(
    TypeBuilder<SOMaterialPropertiesCopyStandardShaderMode>& type) {
    using Self = SOMaterialPropertiesCopyStandardShaderMode;
    // Base adds the two matcher lists, which are private to the base class and described there.
    type.Base<SOMaterialPropertiesCopy>()
        .Field("_targetMode", &Self::_targetMode)
        .Field("_renderQueueOffset", &Self::_renderQueueOffset);
}

}
