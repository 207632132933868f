/*
 * Writes the results of the calculation into the model. Width, height, capacity and performance go
 * straight to their setters through Write. Autarky takes a detour through the input control, since
 * it depends on the table and on the user's choices.
 */
#include "energy/battery/model/BatteryOutputValuesControl.h"

#include "energy/battery/model/BatteryInputValuesControl.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void BatteryOutputValuesControl::SetBatterySystemWidth(int value) {
    Write(&BatteryConfiguratorModel::SetBatterySystemWidth, value);
}

void BatteryOutputValuesControl::SetBatterySystemHeight(int value) {
    Write(&BatteryConfiguratorModel::SetBatterySystemHeight, value);
}

void BatteryOutputValuesControl::SetBatterySystemCapacity(int value) {
    Write(&BatteryConfiguratorModel::SetBatterySystemCapacity, value);
}

void BatteryOutputValuesControl::SetBatterySystemPerformance(int value) {
    Write(&BatteryConfiguratorModel::SetBatterySystemPerformance, value);
}

// Takes the number of packs, not the figure to store: for 2 packs the model receives entry 2 of
// the chosen consumption's autarkies. Without an input control the autarky in the model stays as
// it was.
void BatteryOutputValuesControl::SetBatterySystemAutarky(int packs) {
    if (_batteryInputValuesControl) {
        _batteryInputValuesControl->SetAutarky(packs);
    }
}

// Keeps the check for a model in one place; the setter arrives as a member pointer, and without a
// model the value is dropped.
void BatteryOutputValuesControl::Write(void (BatteryConfiguratorModel::*setter)(int), int value) {
    if (BatteryConfiguratorModel* model = Model()) {
        (model->*setter)(value);
    }
}

void BatteryOutputValuesControl::Describe(platform::TypeBuilder<BatteryOutputValuesControl>& type) {
    using Self = BatteryOutputValuesControl;
    type.Field("_batteryInputValuesControl", &Self::_batteryInputValuesControl)
        .Handler("SetBatterySystemWidth", &Self::SetBatterySystemWidth)
        .Handler("SetBatterySystemHeight", &Self::SetBatterySystemHeight)
        .Handler("SetBatterySystemCapacity", &Self::SetBatterySystemCapacity)
        .Handler("SetBatterySystemPerformance", &Self::SetBatterySystemPerformance)
        .Handler("SetBatterySystemAutarky", &Self::SetBatterySystemAutarky);
}

}
