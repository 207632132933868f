/*
 * Loads the module configurator's resource and hands its values out at the first frame.
 * FirstUpdate treats power and insolation alike: Introduce sets the unit and decides whether there
 * is anything to offer, the panel gets the first value and the multiplier, and Offer fills the
 * picker. Dimensions, gaps and formats follow, even if one of those two is missing. Without the
 * resource or the panel nothing is filled.
 */
#include "energy/modules/ChapterModuleConfigurator.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "energy/modules/UIModuleConfiguratorSpecs.h"
#include "resources/registry/ResourceManager.h"
#include "ui/pickers/ItemSelection.h"

namespace orvanta {
namespace {

using Element = ROModuleConfigurator::ArrayElement;

/// Shows the element's unit and answers whether it has values to offer.
bool Introduce(const std::optional<Element>& element, std::string_view name,
               UILocalisedText* unit) {
    // A missing element is logged as an error. One without values still gets its unit shown, but
    // is passed over without a message.
    if (!element) {
        Log::Error("[ChapterModuleConfigurator.Start] Resource {} missing", name);
        return false;
    }
    Elements::SetTextID(unit, element->UnitID().value_or(""));
    return !element->Values().empty();
}

void Offer(const Element& element, FloatItemSelection* picker) {
    if (!picker) {
        return;
    }
    picker->SetValues(element.Values());
    picker->SetDecimals(element.Decimals());
    picker->SetDefaultValue(element.DefaultValue());
    // Comes after the setters, as the picker shows newly set values at Initialize.
    picker->Initialize();
}

}

void ChapterModuleConfigurator::GetResource() {
    // Without a resource manager _resource stays as it was, and FirstUpdate stops if it is null.
    if (const ResourceManager* resources = ResourceManager::InstanceQuery()) {
        _resource = resources->GetSource<ROModuleConfigurator>(
            ResourceObjectHelper::GetResourceDefinitionModuleConfigurator().ID);
    }
}

void ChapterModuleConfigurator::FirstUpdate() {
    GetResource();
    UIModuleConfiguratorSpecs* specs = _uiModuleConfiguratorSpecs;
    if (!_resource || !specs) {
        return;
    }
    // Introduce has to come before front(): it answers true only for an element that is present
    // and has at least one value.
    if (const auto& power = _resource->PowerPerModule();
        Introduce(power, "power per module", _powerPerModuleUnit)) {
        // The panel gets the first value before the picker is initialised, so a choice the picker
        // reports from then on is not overwritten.
        specs->SetPowerPerModule(power->Values().front());
        specs->SetPowerPerModuleMultiplier(power->CalculationMultiplier());
        Offer(*power, _floatItemSelectionPowerPerModule);
    }
    if (const auto& insolation = _resource->Insolation();
        Introduce(insolation, "insolation", _insolationUnit)) {
        specs->SetInsolationValue(insolation->Values().front());
        specs->SetInsolationValueMultiplier(insolation->CalculationMultiplier());
        Offer(*insolation, _floatItemSelectionInsolation);
    }
    specs->SetModuleDimension({_resource->ModuleWidth(), _resource->ModuleHeight()});
    specs->SetModuleGapDimension(
        {_resource->ModuleDistanceHorizontal(), _resource->ModuleDistanceVertical()});
    specs->SetFormatDimension(_resource->ModuleWidthHeightDecimals());
    specs->SetFormatPower(_resource->PowerDecimalsFormat());
    specs->SetFormatYield(_resource->YieldDecimalsFormat());
    // Width and height share one unit, so both labels get the same ID.
    Elements::SetTextID(_dimensionsXUnit, _resource->ModuleWidthHeightUnitID().value_or(""));
    Elements::SetTextID(_dimensionsYUnit, _resource->ModuleWidthHeightUnitID().value_or(""));
}

void ChapterModuleConfigurator::Describe(platform::TypeBuilder<ChapterModuleConfigurator>& type) {
    using Self = ChapterModuleConfigurator;
    type.Field("_uiModuleConfiguratorSpecs", &Self::_uiModuleConfiguratorSpecs)
        .Field("_floatItemSelectionPowerPerModule", &Self::_floatItemSelectionPowerPerModule)
        .Field("_floatItemSelectionInsolation", &Self::_floatItemSelectionInsolation)
        .Field("_powerPerModuleUnit", &Self::_powerPerModuleUnit)
        .Field("_insolationUnit", &Self::_insolationUnit)
        .Field("_dimensionsXUnit", &Self::_dimensionsXUnit)
        .Field("_dimensionsYUnit", &Self::_dimensionsYUnit)
        .Handler("GetResource", &Self::GetResource);
}

}
