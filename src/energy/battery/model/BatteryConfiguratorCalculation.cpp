/*
 * Derives the results from the choices in the model. It runs once on registration and again when
 * one of the choices changes, and hands each figure to the output control, which writes it back
 * into the model. The result keys are not among the triggers, so the writing does not start
 * another run.
 */
#include "energy/battery/model/BatteryConfiguratorCalculation.h"

#include "energy/battery/model/BatteryInputValuesControl.h"
#include "energy/battery/model/BatteryOutputValuesControl.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using platform::TruncateToInt;

// The first run is needed because values set before the registration raise no event for this view.
void BatteryConfiguratorCalculation::Register(BatteryConfiguratorModel* model) {
    BatteryView::Register(model);
    Calculate(*model);
}

// The hardware measures are not triggers either: a new battery width alone shows in the results
// only after the next change of a choice.
void BatteryConfiguratorCalculation::HandlePropertyChanged(BatteryConfiguratorModel& model,
                                                           std::string_view key) {
    if (IsOneOf(key, {Keys::BatterySystemRowsProperty, Keys::BatterySystemColumnsProperty,
                      Keys::InsolationProperty, Keys::SolarSystemPowerProperty,
                      Keys::ConsumptionPerYearProperty, Keys::TopologyProperty})) {
        Calculate(model);
    }
}

void BatteryConfiguratorCalculation::Calculate(const BatteryConfiguratorModel& model) {
    // Without an output control the model keeps the results it has.
    BatteryOutputValuesControl* output = _batteryOutputValuesControl;
    if (!output) {
        return;
    }
    // Doubles hold these whole numbers exactly, and absurd content cannot overflow them.
    const double rows = model.BatterySystemRows();
    const double columns = model.BatterySystemColumns();
    // A QV9 counts as 0 packs here, so its capacity and performance become 0, while width and
    // height are still worked out.
    const double ratedPacks =
        model.Topology() == BatteryInputValuesControl::kQV9 ? 0 : rows * columns;
    // Gaps lie only between stacks, hence one fewer than columns: 3 stacks of 600 with gaps of 50
    // give 3 * 600 + 2 * 50 = 1900.
    output->SetBatterySystemWidth(
        TruncateToInt(columns * model.BatteryWidth() + (columns - 1) * model.BatteryGapWidth()));
    // Base and ground distance count once, whatever the number of rows: 2 packs of 300, one gap of
    // 10, a base of 50 and a distance of 40 give 700.
    output->SetBatterySystemHeight(
        TruncateToInt(rows * model.BatteryPackHeight() + (rows - 1) * model.BatteryGapHeight() +
                      model.BatteryBaseHeight() + model.BatteryGroundDistance()));
    output->SetBatterySystemCapacity(TruncateToInt(ratedPacks * model.CapacityPerPack()));
    output->SetBatterySystemPerformance(TruncateToInt(ratedPacks * model.PerformancePerPack()));
    // Passes the number of packs, not an autarky; the input control looks the figure up and deals
    // with QV9 itself.
    output->SetBatterySystemAutarky(model.PackCount());
}

void BatteryConfiguratorCalculation::Describe(
    platform::TypeBuilder<BatteryConfiguratorCalculation>& type) {
    type.Field("_batteryOutputValuesControl",
               &BatteryConfiguratorCalculation::_batteryOutputValuesControl);
}

}
