#pragma once

#include "energy/battery/stack/BatteryMatrix.h"
#include "energy/grid/ObjectGrid.h"

namespace orvanta {

/// Shows one kind of unit. The copies of the template are made once, for the largest system, and
/// then only switched on and off.
class BatteryMatrixQV7 : public BatteryMatrix {
public:
    static void Describe(platform::TypeBuilder<BatteryMatrixQV7>& type);

protected:
    /// Keeps the copies that there are when their number is right.
    void Build(int rows, int columns, const ObjectGrid::Layout& layout);
    /// One copy for each stack, that many metres above the floor.
    void BuildOnePerStack(const BatteryConfiguratorModel& model, float height);

    Ref<platform::SceneObject> _template;
    ObjectGrid _instances;
};

/// A base under each stack.
class BatteryMatrixQV7Base final : public BatteryMatrixQV7 {
private:
    void HandleMatrixLimitsChanged(const BatteryConfiguratorModel& model) override;
    void HandleMatrixChanged(const BatteryConfiguratorModel& model) override;
};

/// All units of a stack but the last.
class BatteryMatrixQV7Packs final : public BatteryMatrixQV7 {
private:
    void HandleMatrixLimitsChanged(const BatteryConfiguratorModel& model) override;
    void HandleMatrixChanged(const BatteryConfiguratorModel& model) override;
};

/// The last unit of each stack.
class BatteryMatrixQV7Top final : public BatteryMatrixQV7 {
private:
    void HandleMatrixLimitsChanged(const BatteryConfiguratorModel& model) override;
    void HandleMatrixChanged(const BatteryConfiguratorModel& model) override;
};

}
