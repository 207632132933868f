#include "energy/battery/model/BatteryConfiguratorModel.h"

#include "platform/math/Scalar.h"

#include <utility>

namespace orvanta {

void BatteryConfiguratorModel::SetPerformancePerPack(int value) {
    SetProperty(_powerPerPack, value, kPowerPerPackProperty);
}

void BatteryConfiguratorModel::SetCapacityPerPack(int value) {
    SetProperty(_capacityPerPack, value, kCapacityPerPackProperty);
}

void BatteryConfiguratorModel::SetBatteryWidth(int value) {
    SetProperty(_batteryWidth, value, kBatteryWidthProperty);
}

void BatteryConfiguratorModel::SetBatteryPackHeight(int value) {
    SetProperty(_batteryPackHeight, value, kBatteryPackHeightProperty);
}

void BatteryConfiguratorModel::SetBatteryBaseHeight(int value) {
    SetProperty(_batteryBaseHeight, value, kBatteryBaseHeightProperty);
}

void BatteryConfiguratorModel::SetBatteryGapWidth(int value) {
    SetProperty(_batteryGapWidth, value, kBatteryGapWidthProperty);
}

void BatteryConfiguratorModel::SetBatteryGapHeight(int value) {
    SetProperty(_batteryGapHeight, value, kBatteryGapHeightProperty);
}

void BatteryConfiguratorModel::SetBatteryGroundDistance(int value) {
    SetProperty(_batteryGroundDistance, value, kBatteryGroundDistanceProperty);
}

void BatteryConfiguratorModel::SetBatteryStackRowLimit(int value) {
    SetProperty(_batteryStackRowLimit, value, kBatteryStackRowLimitProperty);
}

void BatteryConfiguratorModel::SetBatteryStackColumnLimit(int value) {
    SetProperty(_batteryStackColumnLimit, value, kBatteryStackColumnLimitProperty);
}

void BatteryConfiguratorModel::SetInsolation(int value) {
    SetProperty(_insolation, value, kInsolationProperty);
}

void BatteryConfiguratorModel::SetInsolationValues(const Choices<int>& value) {
    SetChoices(_insolationValues, value, kInsolationValuesProperty);
}

void BatteryConfiguratorModel::SetSolarSystemPower(int value) {
    SetProperty(_solarSystemPower, value, kSolarSystemPowerProperty);
}

void BatteryConfiguratorModel::SetSolarSystemPowerValues(const Choices<int>& value) {
    SetChoices(_solarSystemPowerValues, value, kSolarSystemPowerValuesProperty);
}

void BatteryConfiguratorModel::SetConsumptionPerYear(int value) {
    SetProperty(_consumptionPerYear, value, kConsumptionPerYearProperty);
}

void BatteryConfiguratorModel::SetConsumptionPerYearValues(const Choices<int>& value) {
    SetChoices(_consumptionPerYearValues, value, kConsumptionPerYearValuesProperty);
}

void BatteryConfiguratorModel::SetTopology(const OptionalText& value) {
    SetProperty(_topology, value, kTopologyProperty);
}

void BatteryConfiguratorModel::SetTopologyValues(const Choices<std::string>& value) {
    SetChoices(_topologyValues, value, kTopologyValuesProperty);
}

void BatteryConfiguratorModel::SetBatterySystemRows(int value) {
    SetProperty(_batterySystemRows, value, kBatterySystemRowsProperty);
}

void BatteryConfiguratorModel::SetBatterySystemColumns(int value) {
    SetProperty(_batterySystemColumns, value, kBatterySystemColumnsProperty);
}

void BatteryConfiguratorModel::SetBatterySystemWidth(int value) {
    SetProperty(_batterySystemWidth, value, kBatterySystemWidthProperty);
}

void BatteryConfiguratorModel::SetBatterySystemHeight(int value) {
    SetProperty(_batterySystemHeight, value, kBatterySystemHeightProperty);
}

void BatteryConfiguratorModel::SetBatterySystemCapacity(int value) {
    SetProperty(_batterySystemCapacity, value, kBatterySystemCapacityProperty);
}

void BatteryConfiguratorModel::SetBatterySystemPerformance(int value) {
    SetProperty(_batterySystemPerformance, value, kBatterySystemPerformanceProperty);
}

void BatteryConfiguratorModel::SetBatterySystemAutarky(int value) {
    SetProperty(_batterySystemAutarky, value, kBatterySystemAutarkyProperty);
}

void BatteryConfiguratorModel::SetBatterySystemMatrix(int rows, int columns) {
    const bool rowsChange = std::exchange(_batterySystemRows, rows) != rows;
    const bool columnsChange = std::exchange(_batterySystemColumns, columns) != columns;
    if (rowsChange) {
        RaisePropertyChanged(kBatterySystemRowsProperty);
    }
    if (columnsChange) {
        RaisePropertyChanged(kBatterySystemColumnsProperty);
    }
}

int BatteryConfiguratorModel::PackCount() const {
    return platform::TruncateToInt(static_cast<double>(_batterySystemRows) * _batterySystemColumns);
}

}
