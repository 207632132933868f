#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class Machine_Animation_ScrollUVs;

/// Switches the house's cables by the day's values and consumers.
class PowerSwitchScript final : public platform::Component {
public:
    void SwitchCableTV(bool on);
    void SwitchOven(bool on);
    void SwitchComputer(bool on);
    void CheckCableAusKeller(float f);
    /// While the modules generate they feed the house and the battery; otherwise the battery does.
    void CheckCableFromPanel(float f);
    void CheckCableToPump(float f);

    static void Describe(platform::TypeBuilder<PowerSwitchScript>& type);

private:
    using Cable = Ref<Machine_Animation_ScrollUVs>;

    static void UpdateCables(const Cable& cable, bool on);

    Cable _cableTV;
    Cable _cableOven;
    Cable _cableComputer;
    Cable _cableAusKeller;
    Cable _cableFromPanel;
    Cable _cableToPump;
    Cable _cableToBattery;
    Cable _cableFromBattery;
    Cable _cableWechsel2SK;
};

}
