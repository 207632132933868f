/*
 * Computes self-sufficiency percentages from a smooth formula and wraps them, together with the
 * battery's measures and the calculator's defaults, in one JSON text. Table walks three nested
 * axes and calls Autarkies at the innermost one; BatteryConfiguratorResource adds the fixed values
 * and serialises the whole.
 */
#include "sample/data/BatteryTable.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "sample/models/Battery.h"

namespace orvanta::sample {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kPackWattHours = 2400;
constexpr int kPackWatts = 800;
constexpr int kMostPacks = 10;

/// Percentages by number of packs. Yield and consumption are kWh a year.
Json Autarkies(int yield, int consumption) {
    // The cast prevents integer division. With a yield of 4000 and a consumption of 3000, cover is
    // 1.33, which gives 0.335 without a battery and 0.782 with an endless one.
    const double cover = static_cast<double>(yield) / consumption;
    const double withoutBattery = 0.42 * (1 - std::exp(-1.2 * cover));
    const double withEndlessBattery = 0.95 * (1 - std::exp(-1.3 * cover));
    const double dailyWattHours = consumption * 1000.0 / 365;
    Json autarkies;
    for (int packs = 0; packs <= kMostPacks; ++packs) {
        // Each further pack closes less of the gap between the two limits. In the same example a
        // day takes 8219 Wh, so the results are 34 for no pack, 53 for one and 78 for ten. The
        // index in the array is the number of packs.
        const double reached = 1 - std::exp(-2.0 * packs * kPackWattHours / dailyWattHours);
        autarkies.push_back(
            std::lround(100 * std::lerp(withoutBattery, withEndlessBattery, reached)));
    }
    return autarkies;
}

Json Table() {
    Json byInsolation;
    for (const int insolation : {900, 1000, 1100}) {
        Json byPower;
        for (const int power : {4, 6, 8, 10}) {
            Json byConsumption;
            for (const int consumption : {3000, 4000, 5000, 6000}) {
                byConsumption.push_back(
                    {{"_consumption", consumption},
                     {"_autarkies", Autarkies(insolation * power, consumption)}});
            }
            byPower.push_back({{"_power", power}, {"_consumptionInfo", byConsumption}});
        }
        byInsolation.push_back({{"_insolation", insolation}, {"_powerInfo", byPower}});
    }
    return byInsolation;
}

}

std::string BatteryConfiguratorResource() {
    // The defaults 1000, 4 and 3000 are values that the loops in Table visit, so a matching row
    // exists. The ordered JSON type keeps the keys in this sequence.
    const Json resource{{"_batteryStackRowLimit", battery::kRowLimit},
                        {"_batteryStackColumnLimit", battery::kColumnLimit},
                        {"_batteryWidthMM", battery::kWidth},
                        {"_batteryPackHeightMM", battery::kPackHeight},
                        {"_batteryBaseHeightMM", battery::kBaseHeight},
                        {"_batteryGapWidthMM", battery::kGapWidth},
                        {"_batteryGapHeightMM", battery::kGapHeight},
                        {"_batteryGroundDistanceMM", battery::kGroundDistance},
                        {"_performancePerPack", kPackWatts},
                        {"_capacityPerPack", kPackWattHours},
                        {"_insolationDefault", 1000},
                        {"_solarSystemPowerDefault", 4},
                        {"_consumptionPerYearDefault", 3000},
                        {"_insolationInfo", Table()}};
    return resource.dump(2) + "\n";
}

}
