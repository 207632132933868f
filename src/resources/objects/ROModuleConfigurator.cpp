/*
 * Reports the unit texts of the module configurator's two value lists and registers the chapter's
 * fields for reflection. ArrayElement has its own Describe, used for both lists.
 */
#include "resources/objects/ROModuleConfigurator.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

ResourceObject::LocalisationIDs ROModuleConfigurator::GetLocalisationResourceLinks(
    ResourceVerifyImportance importance) const {
    // The units come as a pair: a file that leaves a list out has none to check.
    if (importance == ResourceVerifyImportance::Required || !_powerPerModule || !_insolation) {
        // One missing list is enough to end up here: with _insolation alone, its unit is not
        // reported either.
        return {};
    }
    // Both optionals hold a value by now, thanks to the test above; dereferencing an empty one
    // would be undefined behaviour.
    return {_powerPerModule->UnitID(), _insolation->UnitID()};
}

void ROModuleConfigurator::ArrayElement::Describe(platform::TypeBuilder<ArrayElement>& type) {
    type.Field("_values", &ArrayElement::_values)
        .Field("_defaultValue", &ArrayElement::_defaultValue)
        .Field("_unitID", &ArrayElement::_unitID)
        .Field("_decimals", &ArrayElement::_decimals)
        .Field("_calculationMultiplier", &ArrayElement::_calculationMultiplier);
}

void ROModuleConfigurator::Describe(platform::TypeBuilder<ROModuleConfigurator>& type) {
    // The first two members are optionals, so their absence can be told from a list with default
    // values.
    type.Field("_powerPerModule", &ROModuleConfigurator::_powerPerModule)
        .Field("_insolation", &ROModuleConfigurator::_insolation)
        .Field("_moduleWidth", &ROModuleConfigurator::_moduleWidth)
        .Field("_moduleHeight", &ROModuleConfigurator::_moduleHeight)
        .Field("_moduleWidthHeightDecimals", &ROModuleConfigurator::_moduleWidthHeightDecimals)
        .Field("_moduleWidthHeightUnitID", &ROModuleConfigurator::_moduleWidthHeightUnitID)
        .Field("_moduleDistanceHorizontal", &ROModuleConfigurator::_moduleDistanceHorizontal)
        .Field("_moduleDistanceVertical", &ROModuleConfigurator::_moduleDistanceVertical)
        .Field("_powerDecimals", &ROModuleConfigurator::_powerDecimals)
        .Field("_yieldDecimals", &ROModuleConfigurator::_yieldDecimals);
}

}
