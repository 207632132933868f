/*
 * Holds the settings for reading the energy day's time series: which file belongs to which region,
 * where the data starts and which column has which quantity. RO24h is the chapter object around
 * one CSVResource, and it lists that object's files as external resources. The fields have no
 * setters and are reached from outside through Describe.
 */
#pragma once

#include "core/values/Pair.h"
#include "resources/registry/ResourceObject.h"

namespace orvanta {

/// Where the energy day's time series lie, and what their columns, counted from 0, hold.
class CSVResource {
public:
    /// Region ID and content path.
    const std::vector<PairStringString>& Files() const { return _files; }
    /// Of the chart's smoothing, in samples.
    int FilterRadius() const { return _filterRadius; }
    /// Lines to skip after the header.
    int RowStart() const { return _rowStart; }
    int ColumnTime() const { return _columnTime; }
    int ColumnPowerGeneration() const { return _columnPowerGeneration; }
    int ColumnPowerBattery() const { return _columnPowerBattery; }
    int ColumnPowerConsumption() const { return _columnPowerConsumption; }
    int ColumnPowerFeedIn() const { return _columnPowerFeedIn; }
    int ColumnBatteryCharge() const { return _columnBatteryCharge; }
    int ColumnTextIDs() const { return _columnTextIDs; }
    int ColumnPowerHeatPumpConsumption() const { return _columnPowerHeatPumpConsumption; }

    static void Describe(platform::TypeBuilder<CSVResource>& type);

private:
    // A list and not a map, so the order is kept and nothing here stops a region from appearing
    // twice.
    std::vector<PairStringString> _files;
    int _filterRadius = 0;
    int _rowStart = 0;
    // A column that is never filled in stays 0, which is also the index of the first column, so
    // the two cases look the same to a reader.
    int _columnTime = 0;
    int _columnPowerGeneration = 0;
    int _columnPowerBattery = 0;
    int _columnPowerConsumption = 0;
    int _columnPowerFeedIn = 0;
    int _columnBatteryCharge = 0;
    int _columnTextIDs = 0;
    int _columnPowerHeatPumpConsumption = 0;
};

/// chapter_24h.json.
class RO24h final : public ResourceObject {
public:
    const CSVResource& TimeModel() const { return _timeModel; }

    ExternalResources GetExternalResourceLinks(ResourceVerifyImportance importance) const override;

    static void Describe(platform::TypeBuilder<RO24h>& type);

private:
    CSVResource _timeModel;
};

}
