/*
 * Holds the sizes, limits and starting values of the battery configurator, together with a table
 * of autarky values nested three levels deep. A reader goes from InsolationInfos to PowerInfo,
 * then to ConsumptionInfo, and ends at Autarkies. The classes store whole numbers and do no lookup
 * or interpolation, so choosing an entry is up to the caller.
 */
#pragma once

#include "resources/registry/ResourceObject.h"

namespace orvanta {

/// chapter_batteryconfigurator.json.
class ROBatteryConfigurator final : public ResourceObject {
public:
    // The innermost level comes first because the levels above name it in their declarations.
    class ConsumptionInfo {
    public:
        int Consumption() const { return _consumption; }
        /// By number of packs.
        const std::vector<int>& Autarkies() const { return _autarkies; }

        static void Describe(platform::TypeBuilder<ConsumptionInfo>& type);

    private:
        int _consumption = 0;
        // Lists may differ in length from one entry to the next, so check the size before using a
        // number of packs as index.
        std::vector<int> _autarkies;
    };

    class PowerInfo {
    public:
        int Power() const { return _power; }
        // The method has the same name as the element class and hides it inside PowerInfo, so the
        // type has to be written with its outer class in front.
        const std::vector<ROBatteryConfigurator::ConsumptionInfo>& ConsumptionInfo() const {
            return _consumptionInfo;
        }

        static void Describe(platform::TypeBuilder<PowerInfo>& type);

    private:
        int _power = 0;
        std::vector<ROBatteryConfigurator::ConsumptionInfo> _consumptionInfo;
    };

    class InsolationInfo {
    public:
        int Insolation() const { return _insolation; }
        // Qualified for the same reason as in PowerInfo: here the plain name means this method.
        const std::vector<ROBatteryConfigurator::PowerInfo>& PowerInfo() const {
            return _powerInfo;
        }

        static void Describe(platform::TypeBuilder<InsolationInfo>& type);

    private:
        int _insolation = 0;
        std::vector<ROBatteryConfigurator::PowerInfo> _powerInfo;
    };

    int BatteryStackRowLimit() const { return _batteryStackRowLimit; }
    int BatteryStackColumnLimit() const { return _batteryStackColumnLimit; }
    int BatteryWidthMM() const { return _batteryWidthMM; }
    int BatteryPackHeightMM() const { return _batteryPackHeightMM; }
    int BatteryBaseHeightMM() const { return _batteryBaseHeightMM; }
    int BatteryGapWidthMM() const { return _batteryGapWidthMM; }
    int BatteryGapHeightMM() const { return _batteryGapHeightMM; }
    int BatteryGroundDistanceMM() const { return _batteryGroundDistanceMM; }
    // Unlike the sizes above, this and the capacity carry no unit in their names.
    int PerformancePerPack() const { return _performancePerPack; }
    int CapacityPerPack() const { return _capacityPerPack; }
    // The three defaults are plain numbers, not indices into the table, and nothing here ensures
    // that the table has an entry for them.
    int InsolationDefault() const { return _insolationDefault; }
    int SolarSystemPowerDefault() const { return _solarSystemPowerDefault; }
    int ConsumptionPerYearDefault() const { return _consumptionPerYearDefault; }
    /// The autarky table: by insolation, then system power, then yearly consumption.
    const std::vector<InsolationInfo>& InsolationInfos() const { return _insolationInfo; }

    static void Describe(platform::TypeBuilder<ROBatteryConfigurator>& type);

private:
    int _batteryStackRowLimit = 0;
    int _batteryStackColumnLimit = 0;
    int _batteryWidthMM = 0;
    int _batteryPackHeightMM = 0;
    int _batteryBaseHeightMM = 0;
    int _batteryGapWidthMM = 0;
    int _batteryGapHeightMM = 0;
    int _batteryGroundDistanceMM = 0;
    int _performancePerPack = 0;
    int _capacityPerPack = 0;
    int _insolationDefault = 0;
    int _solarSystemPowerDefault = 0;
    int _consumptionPerYearDefault = 0;
    std::vector<InsolationInfo> _insolationInfo;
};

}
