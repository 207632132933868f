/*
 * Holds the state that the parts of the battery configurator work on: hardware data, the user's
 * choices with their lists, and the results. BatteryConfiguratorModelComponent fills it, the input
 * control changes the choices, and BatteryConfiguratorCalculation writes the results through the
 * output control. Parts learn of a change by its key, not by calling each other. The model derives
 * nothing but the pack count, so a result is only as fresh as the last calculation.
 */
#pragma once

#include "content_framework/model/BindableModel.h"
#include "platform/base/Types.h"

#include <optional>
#include <vector>

namespace orvanta {

/// What the battery configurator's views and controls share. Lengths are millimetres; rows are the
/// units of one stack, columns the stacks. It enforces no limits.
class BatteryConfiguratorModel final : public BindableModel {
public:
    /// Writing a list always notifies, even when it holds the same values.
    template <class T>
    using Choices = std::optional<std::vector<T>>;

    // Each key is the name of its private field, with the underscore. A new property needs a
    // field, a key and a setter that passes both, and if the results depend on it, a place in the
    // list in BatteryConfiguratorCalculation::HandlePropertyChanged.
    static constexpr std::string_view PowerPerPackProperty = "_powerPerPack";
    static constexpr std::string_view CapacityPerPackProperty = "_capacityPerPack";
    static constexpr std::string_view BatteryWidthProperty = "_batteryWidth";
    static constexpr std::string_view BatteryPackHeightProperty = "_batteryPackHeight";
    static constexpr std::string_view BatteryBaseHeightProperty = "_batteryBaseHeight";
    static constexpr std::string_view BatteryGapWidthProperty = "_batteryGapWidth";
    static constexpr std::string_view BatteryGapHeightProperty = "_batteryGapHeight";
    static constexpr std::string_view BatteryGroundDistanceProperty = "_batteryGroundDistance";
    static constexpr std::string_view BatteryStackRowLimitProperty = "_batteryStackRowLimit";
    static constexpr std::string_view BatteryStackColumnLimitProperty = "_batteryStackColumnLimit";
    // This and the keys of power, consumption, topology, rows and columns start a new calculation;
    // the keys of the lists do not.
    static constexpr std::string_view InsolationProperty = "_insolation";
    static constexpr std::string_view InsolationValuesProperty = "_insolationValues";
    static constexpr std::string_view SolarSystemPowerProperty = "_solarSystemPower";
    static constexpr std::string_view SolarSystemPowerValuesProperty = "_solarSystemPowerValues";
    static constexpr std::string_view ConsumptionPerYearProperty = "_consumptionPerYear";
    static constexpr std::string_view ConsumptionPerYearValuesProperty =
        "_consumptionPerYearValues";
    static constexpr std::string_view TopologyProperty = "_topology";
    static constexpr std::string_view TopologyValuesProperty = "_topologyValues";
    static constexpr std::string_view BatterySystemRowsProperty = "_batterySystemRows";
    static constexpr std::string_view BatterySystemColumnsProperty = "_batterySystemColumns";
    // From here on the keys announce results. Adding one of them to the triggers of the
    // calculation would make it react to its own writes.
    static constexpr std::string_view BatterySystemWidthProperty = "_batterySystemWidth";
    static constexpr std::string_view BatterySystemHeightProperty = "_batterySystemHeight";
    static constexpr std::string_view BatterySystemCapacityProperty = "_batterySystemCapacity";
    static constexpr std::string_view BatterySystemPerformanceProperty =
        "_batterySystemPerformance";
    static constexpr std::string_view BatterySystemAutarkyProperty = "_batterySystemAutarky";

    // What the resource says about the hardware.
    int PerformancePerPack() const { return _powerPerPack; }
    // Per pack, so the calculation multiplies it by rows * columns to get the system's
    // performance.
    void SetPerformancePerPack(int value);
    int CapacityPerPack() const { return _capacityPerPack; }
    void SetCapacityPerPack(int value);
    int BatteryWidth() const { return _batteryWidth; }
    void SetBatteryWidth(int value);
    int BatteryPackHeight() const { return _batteryPackHeight; }
    void SetBatteryPackHeight(int value);
    // Enters the system's height once, below all rows, and not once per stack unit.
    int BatteryBaseHeight() const { return _batteryBaseHeight; }
    void SetBatteryBaseHeight(int value);
    int BatteryGapWidth() const { return _batteryGapWidth; }
    void SetBatteryGapWidth(int value);
    int BatteryGapHeight() const { return _batteryGapHeight; }
    void SetBatteryGapHeight(int value);
    int BatteryGroundDistance() const { return _batteryGroundDistance; }
    void SetBatteryGroundDistance(int value);
    // The limits are carried for others to read; SetBatterySystemRows and SetBatterySystemColumns
    // do not look at them.
    int BatteryStackRowLimit() const { return _batteryStackRowLimit; }
    void SetBatteryStackRowLimit(int value);
    int BatteryStackColumnLimit() const { return _batteryStackColumnLimit; }
    void SetBatteryStackColumnLimit(int value);

    // The user's choices, and what there is to choose from.
    int Insolation() const { return _insolation; }
    // Writes this one value. To choose an insolation with all that depends on it, go through
    // BatteryInputValuesControl, which also refreshes power, consumption and autarky.
    void SetInsolation(int value);
    // The reference is to the model's own list, so a later write changes what it shows.
    const Choices<int>& InsolationValues() const { return _insolationValues; }
    void SetInsolationValues(const Choices<int>& value);
    int SolarSystemPower() const { return _solarSystemPower; }
    // Does not check that the value is in SolarSystemPowerValues; the cascade in
    // BatteryInputValuesControl keeps the two in step.
    void SetSolarSystemPower(int value);
    const Choices<int>& SolarSystemPowerValues() const { return _solarSystemPowerValues; }
    void SetSolarSystemPowerValues(const Choices<int>& value);
    int ConsumptionPerYear() const { return _consumptionPerYear; }
    void SetConsumptionPerYear(int value);
    const Choices<int>& ConsumptionPerYearValues() const { return _consumptionPerYearValues; }
    void SetConsumptionPerYearValues(const Choices<int>& value);
    // Stays unset until somebody chooses a topology, as a new model is not given one.
    const OptionalText& Topology() const { return _topology; }
    void SetTopology(const OptionalText& value);
    const Choices<std::string>& TopologyValues() const { return _topologyValues; }
    void SetTopologyValues(const Choices<std::string>& value);
    // Starts at 0 and becomes 2 once the component has filled the model from a resource.
    int BatterySystemRows() const { return _batterySystemRows; }
    void SetBatterySystemRows(int value);
    int BatterySystemColumns() const { return _batterySystemColumns; }
    void SetBatterySystemColumns(int value);

    // The results.
    int BatterySystemWidth() const { return _batterySystemWidth; }
    // Meant for the output control; a value set by hand lasts only until the next calculation.
    void SetBatterySystemWidth(int value);
    int BatterySystemHeight() const { return _batterySystemHeight; }
    void SetBatterySystemHeight(int value);
    int BatterySystemCapacity() const { return _batterySystemCapacity; }
    void SetBatterySystemCapacity(int value);
    int BatterySystemPerformance() const { return _batterySystemPerformance; }
    void SetBatterySystemPerformance(int value);
    // 0 also stands for a figure that is not known, such as for a QV9 or a number of packs that
    // the table does not cover.
    int BatterySystemAutarky() const { return _batterySystemAutarky; }
    void SetBatterySystemAutarky(int value);

    /// Stores both before it notifies either.
    void SetBatterySystemMatrix(int rows, int columns);
    /// Every unit of a stack counts as a pack.
    int PackCount() const;

private:
    // Silent only when there was no list and there still is none. An empty list counts as a list,
    // so replacing one empty list by another notifies.
    template <class T>
    void SetChoices(Choices<T>& storage, const Choices<T>& value, std::string_view key) {
        // Has to be read before the assignment: afterwards storage equals value, and the step from
        // a list to no list would go unnoticed.
        const bool changes = storage || value;
        storage = value;
        if (changes) {
            RaisePropertyChanged(key);
        }
    }

    // Everything starts at 0, which is also what views see when the scene has no resource.
    int _powerPerPack = 0;
    int _capacityPerPack = 0;
    int _batteryWidth = 0;
    int _batteryPackHeight = 0;
    int _batteryBaseHeight = 0;
    int _batteryGapWidth = 0;
    int _batteryGapHeight = 0;
    int _batteryGroundDistance = 0;
    int _batteryStackRowLimit = 0;
    int _batteryStackColumnLimit = 0;
    int _insolation = 0;
    // Unset is different from empty: unset means that nobody has written a list yet, empty that
    // the table has no rows at this level.
    Choices<int> _insolationValues;
    int _solarSystemPower = 0;
    Choices<int> _solarSystemPowerValues;
    int _consumptionPerYear = 0;
    Choices<int> _consumptionPerYearValues;
    OptionalText _topology;
    Choices<std::string> _topologyValues;
    // Rows and columns are plain ints without a lower bound, so code that indexes by their product
    // has to check for negative values, as SetAutarkyStatic does.
    int _batterySystemRows = 0;
    int _batterySystemColumns = 0;
    int _batterySystemWidth = 0;
    int _batterySystemHeight = 0;
    int _batterySystemCapacity = 0;
    int _batterySystemPerformance = 0;
    int _batterySystemAutarky = 0;
};

}
