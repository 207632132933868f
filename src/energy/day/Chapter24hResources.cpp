/*
 * Reads a region's day from a CSV file and passes it to the model and the chart. The first update
 * or a region change calls HandleRegionChanged, which empties the model, gets the day through
 * ReadDay and fills both. Read checks the file and keeps the last day in memory, while Load parses
 * the table, cuts it into series by column and smooths copies for the chart. Errors in the file
 * travel as exceptions up to ReadDay, which logs them and returns no day.
 */
#include "energy/day/Chapter24hResources.h"

#include "energy/chart/ConvolutionHelper.h"
#include "energy/chart/GraphAdapter.h"
#include "energy/day/TimeValueModel.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/math/Scalar.h"
#include "resources/csv/ParseCSVHelper.h"
#include "resources/objects/RO24h.h"
#include "resources/registry/ResourceManager.h"
#include "shell/regions/RegionManager.h"

#include <filesystem>
#include <fstream>

namespace orvanta {

using platform::DateTime;
using Property = TimeValueModel::PropertyName;

namespace {

/// Wider kernels only blur a day into its mean, at a cost that the content could set at will.
constexpr int kWidestFilterRadius = 1440;

/// A day of one-minute rows in eight columns takes about 70 KB. Each cell takes a while to read, so
/// a file far larger than any day is refused before it is read, and the frame that reads a day
/// stays short.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{2} << 20;

const CSVCell& CellOf(const CSVTable::Row& row, int column) {
    if (column < 0 || column >= std::ssize(row)) {
        throw std::runtime_error(fmt::format("a row has no column {}", column));
    }
    return row[column];
}

// A cell of another kind, an empty one included, throws, so GetCSVValues tests for a gap before it
// asks for a number.
template <class Kind>
Kind CellAs(const CSVTable::Row& row, int column, std::string_view kind) {
    const Kind* value = std::get_if<Kind>(&CellOf(row, column));
    if (!value) {
        throw std::runtime_error(
            fmt::format("column {} holds something that is not {}", column, kind));
    }
    return *value;
}

}

void Chapter24hResources::FirstUpdate() {
    if (const ResourceManager* resources = ResourceManager::Instance()) {
        _resource =
            resources->GetSource<RO24h>(ResourceObjectHelper::GetResourceDefinition24h().ID);
    }
    if (RegionManager* regions = RegionManager::Instance()) {
        regions->RegionChanged().AddOnce(this, &Chapter24hResources::HandleRegionChanged);
        // The region that is already current is handled here, without waiting for a change.
        HandleRegionChanged(regions->Region());
    }
}

void Chapter24hResources::Removed() {
    if (RegionManager* regions = RegionManager::InstanceQuery()) {
        regions->RegionChanged().RemoveAll(this);
    }
}

void Chapter24hResources::HandleRegionChanged(const Region* region) {
    // The old curves go first, so that a region without a readable day leaves none of them behind.
    for (int property = 0; _timeValueModel && property < TimeValueModel::kPropertyCount;
         ++property) {
        _timeValueModel->SetValues(static_cast<Property>(property), {});
    }
    const std::optional<RegionDay> day = ReadDay(region);
    if (day && _timeValueModel) {
        for (int property = 0; property < TimeValueModel::kPropertyCount; ++property) {
            _timeValueModel->SetValues(static_cast<Property>(property), day->curves[property]);
        }
    }
    // An absent day gives the chart empty series. Build comes last because the setters only store.
    if (_graphAdapter) {
        _graphAdapter->SetPowerGeneration(day ? day->chartGeneration : DaySamples());
        _graphAdapter->SetPowerConsumption(day ? day->chartConsumption : DaySamples());
        _graphAdapter->SetPowerFeedIn(day ? day->chartBattery : DaySamples());
        _graphAdapter->Build();
    }
}

std::optional<Chapter24hResources::RegionDay> Chapter24hResources::ReadDay(
    const Region* region) const {
    // These cases count as having no data and stay silent, unlike a region that the list of files
    // lacks.
    if (!region || !_resource || _resource->TimeModel().Files().empty()) {
        return std::nullopt;
    }
    const CSVResource& layout = _resource->TimeModel();
    const auto file = std::ranges::find(layout.Files(), region->ID(), &PairStringString::Key);
    if (file == layout.Files().end()) {
        Log::Warning("[Chapter24hResources.HandleRegionChanged] No CSV file for region. ID: {}",
                     region->ID());
        return std::nullopt;
    }
    try {
        return *Read(layout, ResourceManager::GetResourceFilePath(file->Value()));
    } catch (const std::exception& error) {
        Log::Error("[Chapter24hResources.HandleRegionChanged] {}: {}: {}", ToString(),
                   file->Value(), error.what());
        return std::nullopt;
    }
}

std::shared_ptr<const Chapter24hResources::RegionDay> Chapter24hResources::Read(
    const CSVResource& layout, const std::string& path) {
    // The house is loaded again at every visit, and its region seldom changes: the day read last
    // is kept, by what it was read from, so that only a new region or new content is read again.
    struct LastRead {
        std::string key;
        std::shared_ptr<const RegionDay> day;
    };
    std::error_code failed;
    const std::uintmax_t bytes = std::filesystem::file_size(path, failed);
    if (failed) {
        throw std::runtime_error("the file cannot be opened");
    }
    // The size is tested before the file is opened. The limit is 2,097,152 bytes, and a file of
    // exactly that size still passes.
    if (bytes > kLargestFile) {
        throw std::runtime_error(
            fmt::format("the file is refused, as it holds {} bytes, and a day's series may hold {}",
                        bytes, kLargestFile));
    }
    // A failure to get the time does not throw: the call then yields the smallest time, which goes
    // into the key like any other.
    const auto written = std::filesystem::last_write_time(path, failed);
    // The layout's numbers belong to the key because the same file, cut by other columns or
    // smoothed by another radius, gives another day. A further layout value used by Load has to be
    // added here, or a stale day would be returned.
    const std::string key = fmt::format(
        "{} {} {} {} {} {} {} {} {} {} {} {} {}", path, bytes, written.time_since_epoch().count(),
        layout.RowStart(), layout.FilterRadius(), layout.ColumnTime(),
        layout.ColumnPowerGeneration(), layout.ColumnPowerBattery(),
        layout.ColumnPowerConsumption(), layout.ColumnPowerFeedIn(), layout.ColumnBatteryCharge(),
        layout.ColumnTextIDs(), layout.ColumnPowerHeatPumpConsumption());
    LastRead& last = platform::RuntimeLocal<LastRead>();
    if (last.key != key || !last.day) {
        // The old day is dropped before loading and the key is set last, so if Load throws,
        // nothing is kept and the next call reads the file again.
        last = {};
        last.day = std::make_shared<const RegionDay>(Load(layout, path));
        last.key = key;
    }
    return last.day;
}

Chapter24hResources::RegionDay Chapter24hResources::Load(const CSVResource& layout,
                                                         const std::string& path) {
    std::ifstream reader(path);
    if (!reader) {
        throw std::runtime_error("the file cannot be opened");
    }
    const CSVTable table = ParseCSVHelper::ParseCSV(reader, true, layout.RowStart());
    const auto column = [&](int index) { return GetCSVValues(table, layout.ColumnTime(), index); };

    RegionDay day;
    const auto curve = [&](Property property) -> DaySamples& {
        return day.curves[static_cast<std::size_t>(property)];
    };
    curve(Property::PowerGeneration) = column(layout.ColumnPowerGeneration());
    curve(Property::PowerConsumption) = column(layout.ColumnPowerConsumption());
    curve(Property::PowerFeedIn) = column(layout.ColumnPowerFeedIn());
    const DaySamples battery = column(layout.ColumnPowerBattery());
    curve(Property::Charge) = column(layout.ColumnBatteryCharge());
    curve(Property::TextIDs) = FillValues(column(layout.ColumnTextIDs()));
    curve(Property::PowerHeatPumpConsumption) = column(layout.ColumnPowerHeatPumpConsumption());

    // Radius 4 gives a sigma of 2 and 9 weights that sum to 1, which keeps the curve's level. For
    // a radius of 0 or less, the kernel is the single weight 1, returned before sigma is used as a
    // divisor.
    const int radius = std::min(layout.FilterRadius(), kWidestFilterRadius);
    const auto kernel =
        ConvolutionHelper::GaussianKernel1D(static_cast<float>(radius) * 0.5f, radius, true);
    day.chartGeneration = FilterValues(curve(Property::PowerGeneration), kernel);
    day.chartConsumption = FilterValues(curve(Property::PowerConsumption), kernel);
    day.chartBattery = FilterValues(battery, kernel);
    return day;
}

DaySamples Chapter24hResources::GetCSVValues(const CSVTable& table, int columnDateTime,
                                             int columnValue) {
    DaySamples samples;
    std::optional<DateTime> firstMidnight;
    for (const CSVTable::Row& row : table.Table()) {
        // Only a row with no cells or one empty cell is skipped; a row of several empty cells
        // throws at its time cell.
        const bool isBlankLine =
            row.size() <= 1 && (row.empty() || std::holds_alternative<std::monostate>(row[0]));
        if (isBlankLine) {
            continue;
        }
        const auto time = CellAs<DateTime>(row, columnDateTime, "a date and time");
        // Minutes count on across midnight, from the day of the first row in the file: if that row
        // is at 06:00, one at 00:15 the next day gets 1440 + 15 = 1455. Rows of an earlier day get
        // negative minutes.
        firstMidnight = firstMidnight.value_or(time.Date());
        const auto minutes = std::chrono::floor<std::chrono::minutes>(time - *firstMidnight);
        const bool isGap = std::holds_alternative<std::monostate>(CellOf(row, columnValue));
        samples.emplace_back(platform::TruncateToInt(static_cast<double>(minutes.count())),
                             isGap ? std::nanf("") : CellAs<float>(row, columnValue, "a number"));
    }
    // Rows with the same minute keep their order from the file.
    std::ranges::stable_sort(samples, {}, &PairIntFloat::Key);
    return samples;
}

DaySamples Chapter24hResources::FilterValues(DaySamples samples, const std::vector<float>& kernel) {
    std::vector<float> values;
    // Gaps count as 0 here, since one NaN would spread to each value within the kernel's reach.
    // The kernel counts samples, not minutes, so radius 2 over rows 15 minutes apart reaches 30
    // minutes to each side.
    for (const PairIntFloat& sample : GraphAdapter::WithoutGaps(samples)) {
        values.push_back(sample.Value());
    }
    values = ConvolutionHelper::Filter(values, kernel, false);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i].SetValue(values[i]);
    }
    return samples;
}

DaySamples Chapter24hResources::FillValues(DaySamples values) {
    float last = 0;
    for (PairIntFloat& sample : values) {
        // The series NaN, 3, NaN, 5 becomes 0, 3, 3, 5.
        last = std::isnan(sample.Value()) ? last : sample.Value();
        sample.SetValue(last);
    }
    return values;
}

void Chapter24hResources::Describe(platform::TypeBuilder<Chapter24hResources>& type) {
    type.Field("_timeValueModel", &Chapter24hResources::_timeValueModel)
        .Field("_graphAdapter", &Chapter24hResources::_graphAdapter);
}

}
