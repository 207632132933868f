/*
 * Implements the writing side of the battery model. Single values go through SetProperty and lists
 * through SetChoices, each with the key that listeners compare against. SetBatterySystemMatrix
 * does its own storing and notifying, because two fields have to change together. No setter clamps
 * or checks its value, so callers have to keep to the limits.
 */
#include "energy/battery/model/BatteryConfiguratorModel.h"

#include "platform/math/Scalar.h"

#include <utility>

namespace orvanta {

// The accessor says performance, but field and key say power: listeners have to compare with
// PowerPerPackProperty.
void BatteryConfiguratorModel::SetPerformancePerPack(int value) {
    SetProperty(_powerPerPack, value, PowerPerPackProperty);
}

void BatteryConfiguratorModel::SetCapacityPerPack(int value) {
    SetProperty(_capacityPerPack, value, CapacityPerPackProperty);
}

void BatteryConfiguratorModel::SetBatteryWidth(int value) {
    SetProperty(_batteryWidth, value, BatteryWidthProperty);
}

void BatteryConfiguratorModel::SetBatteryPackHeight(int value) {
    SetProperty(_batteryPackHeight, value, BatteryPackHeightProperty);
}

void BatteryConfiguratorModel::SetBatteryBaseHeight(int value) {
    SetProperty(_batteryBaseHeight, value, BatteryBaseHeightProperty);
}

void BatteryConfiguratorModel::SetBatteryGapWidth(int value) {
    SetProperty(_batteryGapWidth, value, BatteryGapWidthProperty);
}

void BatteryConfiguratorModel::SetBatteryGapHeight(int value) {
    SetProperty(_batteryGapHeight, value, BatteryGapHeightProperty);
}

void BatteryConfiguratorModel::SetBatteryGroundDistance(int value) {
    SetProperty(_batteryGroundDistance, value, BatteryGroundDistanceProperty);
}

// Storing a lower limit does not shrink a system that is already larger.
void BatteryConfiguratorModel::SetBatteryStackRowLimit(int value) {
    SetProperty(_batteryStackRowLimit, value, BatteryStackRowLimitProperty);
}

void BatteryConfiguratorModel::SetBatteryStackColumnLimit(int value) {
    SetProperty(_batteryStackColumnLimit, value, BatteryStackColumnLimitProperty);
}

void BatteryConfiguratorModel::SetInsolation(int value) {
    SetProperty(_insolation, value, InsolationProperty);
}

// Uses SetChoices, so a list with the same values still notifies. Callers that want to avoid this
// compare first, as BatteryInputValuesControl does for the power and consumption lists.
void BatteryConfiguratorModel::SetInsolationValues(const Choices<int>& value) {
    SetChoices(_insolationValues, value, InsolationValuesProperty);
}

void BatteryConfiguratorModel::SetSolarSystemPower(int value) {
    SetProperty(_solarSystemPower, value, SolarSystemPowerProperty);
}

void BatteryConfiguratorModel::SetSolarSystemPowerValues(const Choices<int>& value) {
    SetChoices(_solarSystemPowerValues, value, SolarSystemPowerValuesProperty);
}

void BatteryConfiguratorModel::SetConsumptionPerYear(int value) {
    SetProperty(_consumptionPerYear, value, ConsumptionPerYearProperty);
}

void BatteryConfiguratorModel::SetConsumptionPerYearValues(const Choices<int>& value) {
    SetChoices(_consumptionPerYearValues, value, ConsumptionPerYearValuesProperty);
}

// Changes the topology only. Rows and columns stay as they are, and the calculation reacts to the
// key.
void BatteryConfiguratorModel::SetTopology(const OptionalText& value) {
    SetProperty(_topology, value, TopologyProperty);
}

void BatteryConfiguratorModel::SetTopologyValues(const Choices<std::string>& value) {
    SetChoices(_topologyValues, value, TopologyValuesProperty);
}

// Changing both dimensions with the single setters passes through a size nobody chose: from 2 x 1
// to 3 x 2 by way of 3 x 1. SetBatterySystemMatrix avoids that.
void BatteryConfiguratorModel::SetBatterySystemRows(int value) {
    SetProperty(_batterySystemRows, value, BatterySystemRowsProperty);
}

void BatteryConfiguratorModel::SetBatterySystemColumns(int value) {
    SetProperty(_batterySystemColumns, value, BatterySystemColumnsProperty);
}

void BatteryConfiguratorModel::SetBatterySystemWidth(int value) {
    SetProperty(_batterySystemWidth, value, BatterySystemWidthProperty);
}

void BatteryConfiguratorModel::SetBatterySystemHeight(int value) {
    SetProperty(_batterySystemHeight, value, BatterySystemHeightProperty);
}

void BatteryConfiguratorModel::SetBatterySystemCapacity(int value) {
    SetProperty(_batterySystemCapacity, value, BatterySystemCapacityProperty);
}

void BatteryConfiguratorModel::SetBatterySystemPerformance(int value) {
    SetProperty(_batterySystemPerformance, value, BatterySystemPerformanceProperty);
}

// Takes the finished figure from the table, unlike the output control's method of this name, which
// takes a number of packs.
void BatteryConfiguratorModel::SetBatterySystemAutarky(int value) {
    SetProperty(_batterySystemAutarky, value, BatterySystemAutarkyProperty);
}

// std::exchange stores the new value and returns the old one, so each comparison is old against
// new. Going from 2 x 1 to 3 x 2, a listener to the rows key already finds 2 columns and a
// PackCount of 6, not 3. Going from 2 x 1 to 2 x 3 raises the columns key alone.
void BatteryConfiguratorModel::SetBatterySystemMatrix(int rows, int columns) {
    const bool rowsChange = std::exchange(_batterySystemRows, rows) != rows;
    const bool columnsChange = std::exchange(_batterySystemColumns, columns) != columns;
    if (rowsChange) {
        RaisePropertyChanged(BatterySystemRowsProperty);
    }
    if (columnsChange) {
        RaisePropertyChanged(BatterySystemColumnsProperty);
    }
}

// Multiplies as double because the model accepts any int, and a product of two large ints would
// overflow, which is undefined behaviour.
int BatteryConfiguratorModel::PackCount() const {
    return platform::TruncateToInt(static_cast<double>(_batterySystemRows) * _batterySystemColumns);
}

}
