/*
 * Registers the fields of the battery configurator's chapter for reflection, one Describe for each
 * level of its nested table. The outer type registers a list of InsolationInfo, which leads to
 * PowerInfo and from there to ConsumptionInfo.
 */
#include "resources/objects/ROBatteryConfigurator.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void ROBatteryConfigurator::ConsumptionInfo::Describe(
    platform::TypeBuilder<ConsumptionInfo>& type) {
    // Describe is a member of the class because pointers to private fields can be formed there.
    // The string is separate from the member's name, so renaming the member alone leaves the
    // registered name as it was.
    type.Field("_consumption", &ConsumptionInfo::_consumption)
        .Field("_autarkies", &ConsumptionInfo::_autarkies);
}

void ROBatteryConfigurator::PowerInfo::Describe(platform::TypeBuilder<PowerInfo>& type) {
    type.Field("_power", &PowerInfo::_power)
        .Field("_consumptionInfo", &PowerInfo::_consumptionInfo);
}

void ROBatteryConfigurator::InsolationInfo::Describe(platform::TypeBuilder<InsolationInfo>& type) {
    // The list's element type is deduced from the member pointer, so a change to the level below
    // needs no edit here.
    type.Field("_insolation", &InsolationInfo::_insolation)
        .Field("_powerInfo", &InsolationInfo::_powerInfo);
}

void ROBatteryConfigurator::Describe(platform::TypeBuilder<ROBatteryConfigurator>& type) {
    // Values are registered as they are, without scaling: the fields ending in MM hold whole
    // millimetres. A new field needs an entry here as well as its declaration, or reflection does
    // not know it.
    type.Field("_batteryStackRowLimit", &ROBatteryConfigurator::_batteryStackRowLimit)
        .Field("_batteryStackColumnLimit", &ROBatteryConfigurator::_batteryStackColumnLimit)
        .Field("_batteryWidthMM", &ROBatteryConfigurator::_batteryWidthMM)
        .Field("_batteryPackHeightMM", &ROBatteryConfigurator::_batteryPackHeightMM)
        .Field("_batteryBaseHeightMM", &ROBatteryConfigurator::_batteryBaseHeightMM)
        .Field("_batteryGapWidthMM", &ROBatteryConfigurator::_batteryGapWidthMM)
        .Field("_batteryGapHeightMM", &ROBatteryConfigurator::_batteryGapHeightMM)
        .Field("_batteryGroundDistanceMM", &ROBatteryConfigurator::_batteryGroundDistanceMM)
        .Field("_performancePerPack", &ROBatteryConfigurator::_performancePerPack)
        .Field("_capacityPerPack", &ROBatteryConfigurator::_capacityPerPack)
        .Field("_insolationDefault", &ROBatteryConfigurator::_insolationDefault)
        .Field("_solarSystemPowerDefault", &ROBatteryConfigurator::_solarSystemPowerDefault)
        .Field("_consumptionPerYearDefault", &ROBatteryConfigurator::_consumptionPerYearDefault)
        .Field("_insolationInfo", &ROBatteryConfigurator::_insolationInfo);
}

}
