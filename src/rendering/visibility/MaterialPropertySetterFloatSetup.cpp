/*
 * Registers the serialized fields of the set-ups and copies their values into the setters they
 * configure. Configure is called from GetSetter in the base template, once, when the setter is
 * first made. A new value therefore needs a field, a line in Describe and a line in Configure to
 * reach the setter.
 */
#include "rendering/visibility/MaterialPropertySetterFloatSetup.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using platform::TypeBuilder;

void MaterialPropertySetterFloatSetupMatchByShader::Describe(
    TypeBuilder<MaterialPropertySetterFloatSetupMatchByShader>& type) {
    using Self = MaterialPropertySetterFloatSetupMatchByShader;
    type.Field("_matchMode", &Self::_matchMode).Field("_shader", &Self::_shader);
}

void MaterialPropertySetterFloatSetup::Describe(
    TypeBuilder<MaterialPropertySetterFloatSetup>& type) {
    type.Field("_match", &MaterialPropertySetterFloatSetup::_match);
}

void MaterialPropertySetterFloatSetupRenderOrder::Configure(
    MaterialPropertySetterFloatRenderOrder& setter) const {
    // Copied as they are, with no base queue added: a field of 3000 makes the setter write queue
    // 3000.
    setter.RenderQueueOpaque = _renderQueueOffsetOpaque;
    setter.RenderQueueTransparent = _renderQueueOffsetTransparent;
}

void MaterialPropertySetterFloatSetupRenderOrder::Describe(
    TypeBuilder<MaterialPropertySetterFloatSetupRenderOrder>& type) {
    using Self = MaterialPropertySetterFloatSetupRenderOrder;
    // Naming the base brings in its _match field, without which Match answers false.
    type.Base<MaterialPropertySetterFloatSetup>()
        .Field("_renderQueueOffsetOpaque", &Self::_renderQueueOffsetOpaque)
        .Field("_renderQueueOffsetTransparent", &Self::_renderQueueOffsetTransparent);
}

void MaterialPropertySetterFloatSetupRenderTYype::Configure(
    MaterialPropertySetterFloatRenderType& setter) const {
    // Each type travels with its own queue value, as the setter picks both by the same test
    // against 1.
    setter.RenderTypeOpaque = _renderTypeOpaque;
    setter.RenderTypeTransparent = _renderTypeTransparent;
    setter.RenderQueueOpaque = _renderQueueOffsetOpaque;
    setter.RenderQueueTransparent = _renderQueueOffsetTransparent;
}

void MaterialPropertySetterFloatSetupRenderTYype::Describe(
    TypeBuilder<MaterialPropertySetterFloatSetupRenderTYype>& type) {
    using Self = MaterialPropertySetterFloatSetupRenderTYype;
    type.Base<MaterialPropertySetterFloatSetup>()
        .Field("_renderTypeOpaque", &Self::_renderTypeOpaque)
        .Field("_renderTypeTransparent", &Self::_renderTypeTransparent)
        .Field("_renderQueueOffsetOpaque", &Self::_renderQueueOffsetOpaque)
        .Field("_renderQueueOffsetTransparent", &Self::_renderQueueOffsetTransparent);
}

}
