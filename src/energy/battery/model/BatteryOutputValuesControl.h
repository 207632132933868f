#pragma once

#include "energy/battery/model/BatteryBindings.h"

namespace orvanta {

class BatteryInputValuesControl;

/// Writes the calculation's results into the model.
class BatteryOutputValuesControl final : public BatteryControl {
public:
    void SetBatterySystemWidth(int value);
    void SetBatterySystemHeight(int value);
    void SetBatterySystemCapacity(int value);
    void SetBatterySystemPerformance(int value);
    /// Has the autarky looked up for that many packs.
    void SetBatterySystemAutarky(int packs);

    static void Describe(platform::TypeBuilder<BatteryOutputValuesControl>& type);

private:
    void Write(void (BatteryConfiguratorModel::*setter)(int), int value);

    Ref<BatteryInputValuesControl> _batteryInputValuesControl;
};

}
