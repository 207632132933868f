/*
 * Reports the time series files of the 24h chapter as external resources and registers the
 * chapter's fields for reflection. The file list lives in the nested CSVResource, which has its
 * own Describe.
 */
#include "resources/objects/RO24h.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

ResourceObject::ExternalResources RO24h::GetExternalResourceLinks(
    ResourceVerifyImportance importance) const {
    // These files are not among the required resources, so a check for those gets an empty list.
    if (importance == ResourceVerifyImportance::Required) {
        return {};
    }
    ExternalResources links;
    for (const PairStringString& file : _timeModel.Files()) {
        // The pair has the region ID as key and the path as value, while a link takes the path
        // first, hence the swap.
        links.push_back({file.Value(), file.Key()});
    }
    return links;
}

void CSVResource::Describe(platform::TypeBuilder<CSVResource>& type) {
    type.Field("_files", &CSVResource::_files)
        .Field("_filterRadius", &CSVResource::_filterRadius)
        .Field("_rowStart", &CSVResource::_rowStart)
        .Field("_columnTime", &CSVResource::_columnTime)
        .Field("_columnPowerGeneration", &CSVResource::_columnPowerGeneration)
        .Field("_columnPowerBattery", &CSVResource::_columnPowerBattery)
        .Field("_columnPowerConsumption", &CSVResource::_columnPowerConsumption)
        .Field("_columnPowerFeedIn", &CSVResource::_columnPowerFeedIn)
        .Field("_columnBatteryCharge", &CSVResource::_columnBatteryCharge)
        .Field("_columnTextIDs", &CSVResource::_columnTextIDs)
        .Field("_columnPowerHeatPumpConsumption", &CSVResource::_columnPowerHeatPumpConsumption);
}

void RO24h::Describe(platform::TypeBuilder<RO24h>& type) {
    type.Field("_timeModel", &RO24h::_timeModel);
}

}
