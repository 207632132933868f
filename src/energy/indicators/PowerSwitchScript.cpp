/*
 * Turns on/off choices and readings into the active state of the cable animations. The Switch
 * methods pass their flag on, the Check methods first compare a reading with a limit, and all of
 * them end in UpdateCables. No state is kept here: a cable ignores a state it already has, so the
 * handlers may be called as often as values arrive.
 */
#include "energy/indicators/PowerSwitchScript.h"

#include "energy/indicators/Machine_Animation_ScrollUVs.h"
#include "energy/indicators/PumpTempControl.h"

namespace orvanta {

void PowerSwitchScript::SwitchCableTV(bool on) {
    UpdateCables(_cableTV, on);
}

void PowerSwitchScript::SwitchOven(bool on) {
    UpdateCables(_cableOven, on);
}

void PowerSwitchScript::SwitchComputer(bool on) {
    UpdateCables(_cableComputer, on);
}

void PowerSwitchScript::CheckCableAusKeller(float f) {
    UpdateCables(_cableAusKeller, f > 0);
}

// One reading drives four cables, and _cableFromBattery is the opposite of the other three: 5
// turns those three on and it off, while 0 does the reverse.
void PowerSwitchScript::CheckCableFromPanel(float f) {
    UpdateCables(_cableFromPanel, f > 0);
    UpdateCables(_cableToBattery, f > 0);
    UpdateCables(_cableWechsel2SK, f > 0);
    UpdateCables(_cableFromBattery, f <= 0);
}

// The limit is the one the pump's thermometer uses, so both switch at the same reading: 1 is off,
// 1.5 is on.
void PowerSwitchScript::CheckCableToPump(float f) {
    UpdateCables(_cableToPump, f > PumpTempControl::kIdlePower);
}

void PowerSwitchScript::UpdateCables(const Cable& cable, bool on) {
    // A cable that is not assigned is skipped.
    if (cable) {
        cable->SetActive(BoolEnumHelper::Parse(on));
    }
}

void PowerSwitchScript::Describe(platform::TypeBuilder<PowerSwitchScript>& type) {
    using Self = PowerSwitchScript;
    type.Field("_cableTV", &Self::_cableTV)
        .Field("_cableOven", &Self::_cableOven)
        .Field("_cableComputer", &Self::_cableComputer)
        .Field("_cableAusKeller", &Self::_cableAusKeller)
        .Field("_cableFromPanel", &Self::_cableFromPanel)
        .Field("_cableToPump", &Self::_cableToPump)
        .Field("_cableToBattery", &Self::_cableToBattery)
        .Field("_cableFromBattery", &Self::_cableFromBattery)
        .Field("_cableWechsel2SK", &Self::_cableWechsel2SK)
        .Handler("SwitchCableTV", &Self::SwitchCableTV)
        .Handler("SwitchOven", &Self::SwitchOven)
        .Handler("SwitchComputer", &Self::SwitchComputer)
        .Handler("CheckCableAusKeller", &Self::CheckCableAusKeller)
        .Handler("CheckCableFromPanel", &Self::CheckCableFromPanel)
        .Handler("CheckCableToPump", &Self::CheckCableToPump);
}

}
