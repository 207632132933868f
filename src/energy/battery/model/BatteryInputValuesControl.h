#pragma once

#include "energy/battery/model/BatteryBindings.h"
#include "resources/objects/ROBatteryConfigurator.h"

#include <array>
#include <set>
#include <span>

namespace orvanta {

/// The rules for choosing from the autarky table: insolation, then system power, then yearly
/// consumption. A choice refreshes the levels below it, which keep their value while the new rows
/// have it and fall back to the first row otherwise.
class BatteryInputValuesControl final : public BatteryControl {
public:
    using InsolationRows = std::span<const ROBatteryConfigurator::InsolationInfo>;
    using PowerRows = std::span<const ROBatteryConfigurator::PowerInfo>;
    using ConsumptionRows = std::span<const ROBatteryConfigurator::ConsumptionInfo>;

    static constexpr std::string_view kQV7 = "QV7";
    /// Systems of this kind are planned one by one, so no figures are given for them.
    static constexpr std::string_view kQV9 = "QV9";
    static constexpr std::array<std::string_view, 3> TopologiesA{kQV7, kQV9, "DC"};
    static constexpr std::array<std::string_view, 2> TopologiesB{kQV9, "DC"};
    static constexpr int kMostPacksWithAutarky = 10;

    void SetTopology(const std::string& value);
    /// The topology that a system of this size needs.
    void SetTopology(int rows, int columns);
    void SetTopologyValues(const std::vector<std::string>& values);
    void SetInsolation(int value);
    void SetSystemPower(int value);
    void SetConsumption(int value);
    void SetAutarky(int packs);

    // The steps of the cascade. Each does nothing without a model.
    static void SetInsolationStatic(int value, BatteryConfiguratorModel* model,
                                    InsolationRows rows);
    static void SetSystemPowerStatic(int value, BatteryConfiguratorModel* model, PowerRows rows);
    static void SetConsumptionPerYearStatic(int value, BatteryConfiguratorModel* model,
                                            ConsumptionRows rows);
    static void SetAutarkyStatic(BatteryConfiguratorModel* model, std::span<const int> autarkies,
                                 int packs);
    static void SetSystemPowerValuesStatic(BatteryConfiguratorModel* model, PowerRows rows);
    static void SetConsumptionPerYearValuesStatic(BatteryConfiguratorModel* model,
                                                  ConsumptionRows rows);

    /// Between lists of one length, order and repetitions make no difference.
    template <class T>
    static bool ArraysDifferent(const std::optional<std::vector<T>>& a,
                                const std::optional<std::vector<T>>& b) {
        if (!a || !b) {
            return a || b;
        }
        return a->size() != b->size() ||
               std::set(a->begin(), a->end()) != std::set(b->begin(), b->end());
    }

    static void Describe(platform::TypeBuilder<BatteryInputValuesControl>& type);

private:
    InsolationRows Table() const;

    Ref<ChapterBatteryConfigurator> _chapterBatteryConfigurator;
};

}
