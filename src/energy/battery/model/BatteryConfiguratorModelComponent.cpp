/*
 * Builds the battery model from the chapter's resource. Limits, measures and the starting size are
 * copied first; then the default insolation goes through the same cascade that later handles the
 * user's choices. That way a new model already has a matching power, consumption and autarky.
 */
#include "energy/battery/model/BatteryConfiguratorModelComponent.h"

#include "energy/battery/model/BatteryInputValuesControl.h"
#include "energy/battery/model/ChapterBatteryConfigurator.h"
#include "energy/grid/ObjectGrid.h"
#include "platform/reflect/TypeBuilder.h"
#include "resources/registry/ResourceObjectHelper.h"

namespace orvanta {

std::unique_ptr<BatteryConfiguratorModel> BatteryConfiguratorModelComponent::CreateModel() {
    auto model = std::make_unique<BatteryConfiguratorModel>();
    // Either the chapter or its resource may be absent; both cases end in the model with its
    // zeros.
    const ROBatteryConfigurator* resource =
        _chapterBatteryConfigurator ? _chapterBatteryConfigurator->Resource() : nullptr;
    if (!resource) {
        return model;
    }
    ObjectGrid::CheckSize(resource->BatteryStackRowLimit(), resource->BatteryStackColumnLimit(),
                          ResourceObjectHelper::GetResourceDefinitionBatteryConfigurator().Path);
    model->SetBatteryStackRowLimit(resource->BatteryStackRowLimit());
    model->SetBatteryStackColumnLimit(resource->BatteryStackColumnLimit());
    model->SetBatteryWidth(resource->BatteryWidthMM());
    model->SetBatteryPackHeight(resource->BatteryPackHeightMM());
    model->SetBatteryBaseHeight(resource->BatteryBaseHeightMM());
    model->SetBatteryGapWidth(resource->BatteryGapWidthMM());
    model->SetBatteryGapHeight(resource->BatteryGapHeightMM());
    model->SetBatteryGroundDistance(resource->BatteryGroundDistanceMM());
    model->SetPerformancePerPack(resource->PerformancePerPack());
    model->SetCapacityPerPack(resource->CapacityPerPack());
    // Has to come before the insolation, since the cascade ends by looking up the autarky for
    // PackCount. With 2 x 1 that is entry 2; without this line it would be entry 0.
    model->SetBatterySystemMatrix(kFewestRows, kFewestColumns);

    // The cascade writes the lists of the levels below insolation but not this one, so it is
    // filled here, in the order of the table.
    std::vector<int> insolations;
    for (const ROBatteryConfigurator::InsolationInfo& row : resource->InsolationInfos()) {
        insolations.push_back(row.Insolation());
    }
    model->SetInsolationValues(insolations);
    // The static form takes the model directly, because this one is still being built. Power and
    // consumption are 0 at this point, so each takes the row with key 0 if there is one, else the
    // first.
    BatteryInputValuesControl::SetInsolationStatic(resource->InsolationDefault(), model.get(),
                                                   resource->InsolationInfos());
    return model;
}

void BatteryConfiguratorModelComponent::Describe(
    platform::TypeBuilder<BatteryConfiguratorModelComponent>& type) {
    type.Field("_chapterBatteryConfigurator",
               &BatteryConfiguratorModelComponent::_chapterBatteryConfigurator);
}

}
