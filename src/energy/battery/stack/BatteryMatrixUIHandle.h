#pragma once

#include "energy/battery/stack/BatteryMatrix.h"
#include "energy/grid/SnapGrid.h"
#include "energy/grid/UIHandle.h"

namespace orvanta {

class BatteryMatrixControl;

/// Keeps the handle's target on the system's upper outer corner, and turns a drag of the handle
/// into the size whose corner is nearest on screen.
class BatteryMatrixUIHandle final : public BatteryMatrix {
public:
    /// Its indices are (row, column).
    using Item = SnapGrid::Item;
    using ItemComparer = SnapGrid::ItemComparer;

    void HandleUIDragStart(const UIHandle::EventData& data);
    void HandleUIDrag(const UIHandle::EventData& data);

    static void Describe(platform::TypeBuilder<BatteryMatrixUIHandle>& type);

private:
    void HandleMatrixLimitsChanged(const BatteryConfiguratorModel& model) override;
    void HandleMatrixChanged(const BatteryConfiguratorModel& model) override;

    Ref<BatteryMatrixControl> _batteryMatrixControl;
    Ref<platform::Transform> _axisZ;
    Ref<platform::Transform> _transformHandleTarget;
    SnapGrid _items;
    /// From the middle of a unit to where the handle sits.
    Vector3 _handleOffset;
};

}
