#pragma once

#include "energy/day/DaySamples.h"
#include "energy/day/TimeValueModel.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>
#include <optional>

namespace orvanta {

class CSVResource;
class CSVTable;
class GraphAdapter;
class RO24h;
class Region;

/// Loads the time series of the current sales region into the day's model and its chart.
class Chapter24hResources final : public platform::Component {
public:
    /// Model and chart show the same day: the region's, or, when it has no file or its file cannot
    /// be read (which is logged), none.
    void HandleRegionChanged(const Region* region);

    /// One column by minutes since the first row's midnight, sorted; an empty cell is NaN.
    /// Throws std::runtime_error for a cell that is missing or of the wrong kind.
    static DaySamples GetCSVValues(const CSVTable& table, int columnDateTime, int columnValue);
    static DaySamples FilterValues(DaySamples samples, const std::vector<float>& kernel);
    /// Gaps take the value before them, and leading ones 0.
    static DaySamples FillValues(DaySamples values);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<Chapter24hResources>& type);

private:
    /// A region's series for the model's curves, and the chart's smoothed ones.
    struct RegionDay {
        std::array<DaySamples, TimeValueModel::kPropertyCount> curves;
        DaySamples chartGeneration;
        DaySamples chartConsumption;
        DaySamples chartBattery;
    };

    std::optional<RegionDay> ReadDay(const Region* region) const;
    /// Throws std::runtime_error when the file cannot be read whole, or is too large for a day.
    static std::shared_ptr<const RegionDay> Read(const CSVResource& layout,
                                                 const std::string& path);
    static RegionDay Load(const CSVResource& layout, const std::string& path);

    Ref<TimeValueModel> _timeValueModel;
    Ref<GraphAdapter> _graphAdapter;
    std::shared_ptr<const RO24h> _resource;
};

}
