#pragma once

#include "energy/battery/model/BatteryBindings.h"

namespace orvanta {

/// Resizes the system within its limits. A limit below the smallest system gives way to it.
class BatteryMatrixControl final : public BatteryControl {
public:
    void SetBatterySystemMatrix(int rows, int columns);

    static void Describe(platform::TypeBuilder<BatteryMatrixControl>& type);
};

}
