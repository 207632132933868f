#pragma once

#include "energy/battery/model/BatteryBindings.h"

namespace orvanta {

/// The base of the views that lay something out on the stack's grid. The grid starts at the root,
/// and runs towards the axis transforms.
class BatteryMatrix : public BatteryView {
public:
    static constexpr float MillimeterToMeter = 0.001f;

    static void Describe(platform::TypeBuilder<BatteryMatrix>& type);

protected:
    /// Builds what the largest system needs.
    virtual void HandleMatrixLimitsChanged(const BatteryConfiguratorModel& model) = 0;
    /// Shows the current size.
    virtual void HandleMatrixChanged(const BatteryConfiguratorModel& model) = 0;

    static float Metres(std::int64_t millimetres) {
        return static_cast<float>(millimetres) * MillimeterToMeter;
    }

    // These need the root and the axes that they use.
    Vector3 Direction(const platform::Transform& axis) const;
    /// The foot of a stack, on the floor.
    Vector3 StackPosition(const BatteryConfiguratorModel& model, int column) const;
    /// The underside of a unit, counted from the first above the base.
    Vector3 UnitPosition(const BatteryConfiguratorModel& model, int row, int column) const;

    Ref<platform::Transform> _root;
    Ref<platform::Transform> _axisX;
    Ref<platform::Transform> _axisY;

private:
    void Register(BatteryConfiguratorModel* model) override;
    void HandlePropertyChanged(BatteryConfiguratorModel& model, std::string_view key) override;
};

}
