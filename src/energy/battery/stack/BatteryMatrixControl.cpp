/*
 * Clamps a requested size to the model's current limits before storing it; without a model the
 * request is dropped.
 */
#include "energy/battery/stack/BatteryMatrixControl.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void BatteryMatrixControl::SetBatterySystemMatrix(int rows, int columns) {
    BatteryConfiguratorModel* model = Model();
    if (!model) {
        return;
    }
    // The lower bound is applied last. With a row limit of 6, a request for 9 gives 6, unless
    // kFewestRows is larger.
    model->SetBatterySystemMatrix(std::max(BatteryConfiguratorModelComponent::kFewestRows,
                                           std::min(rows, model->BatteryStackRowLimit())),
                                  std::max(BatteryConfiguratorModelComponent::kFewestColumns,
                                           std::min(columns, model->BatteryStackColumnLimit())));
}

void BatteryMatrixControl::Describe(platform::TypeBuilder<BatteryMatrixControl>& type) {
    type.Handler("SetBatterySystemMatrix", &BatteryMatrixControl::SetBatterySystemMatrix);
}

}
