#pragma once

#include "energy/battery/model/BatteryBindings.h"

namespace orvanta {

class BatteryOutputValuesControl;

/// Works out the system's size, capacity, power and autarky whenever a choice changes.
class BatteryConfiguratorCalculation final : public BatteryView {
public:
    static void Describe(platform::TypeBuilder<BatteryConfiguratorCalculation>& type);

private:
    void Register(BatteryConfiguratorModel* model) override;
    void HandlePropertyChanged(BatteryConfiguratorModel& model, std::string_view key) override;
    void Calculate(const BatteryConfiguratorModel& model);

    Ref<BatteryOutputValuesControl> _batteryOutputValuesControl;
};

}
