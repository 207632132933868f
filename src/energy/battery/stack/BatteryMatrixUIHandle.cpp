/*
 * Lets a handle resize the system. A limits change stores the middle of each unit in a snap grid;
 * a drag start projects that grid with the handle's offset, and each drag step asks it for the
 * cell nearest the pointer and sends that size to the control. A size change in the model then
 * moves the handle's target, so the target follows the model and not the pointer.
 */
#include "energy/battery/stack/BatteryMatrixUIHandle.h"

#include "energy/battery/stack/BatteryMatrixControl.h"
#include "energy/grid/ObjectGrid.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace orvanta {

void BatteryMatrixUIHandle::HandleUIDragStart(const UIHandle::EventData&) {
    _items.Project(_handleOffset);
}

void BatteryMatrixUIHandle::HandleUIDrag(const UIHandle::EventData& data) {
    const std::optional<glm::ivec2> nearest = _items.Nearest(data.PointerEventData.position);
    if (nearest && _batteryMatrixControl) {
        // Cells count from 0 and sizes from 1: cell (2, 3) asks for 3 rows and 4 columns.
        _batteryMatrixControl->SetBatterySystemMatrix(nearest->x + 1, nearest->y + 1);
    }
}

void BatteryMatrixUIHandle::HandleMatrixLimitsChanged(const BatteryConfiguratorModel& model) {
    const int columns = model.BatteryStackColumnLimit();
    const int count = ObjectGrid::CellCount(model.BatteryStackRowLimit(), columns);
    if (!_root || !_axisX || !_axisY || !_axisZ || count == 0 || count == _items.Count()) {
        return;
    }
    const int packHeight = model.BatteryPackHeight();
    _handleOffset = Direction(*_axisX) * (Metres(model.BatteryWidth()) / 2) +
                    (Direction(*_axisY) + Direction(*_axisZ)) * Metres(packHeight);
    // The halving is done in whole millimetres, so 345 gives 172.
    const Vector3 toMiddle = Direction(*_axisY) * Metres(packHeight / 2);
    _items.Clear();
    for (int index = 0; index < count; ++index) {
        // With 4 columns, index 6 becomes row 1, column 2.
        const glm::ivec2 cell{index / columns, index % columns};
        _items.Add(cell, UnitPosition(model, cell.x, cell.y) + toMiddle);
    }
}

void BatteryMatrixUIHandle::HandleMatrixChanged(const BatteryConfiguratorModel& model) {
    const Item* corner =
        _items.Find({model.BatterySystemRows() - 1, model.BatterySystemColumns() - 1});
    // No corner is found while the grid has no cell for this size; the target then keeps its
    // place.
    if (corner && _transformHandleTarget) {
        _transformHandleTarget->SetPosition(corner->WorldPosition + _handleOffset);
    }
}

void BatteryMatrixUIHandle::Describe(platform::TypeBuilder<BatteryMatrixUIHandle>& type) {
    type.Base<BatteryMatrix>()
        .Field("_batteryMatrixControl", &BatteryMatrixUIHandle::_batteryMatrixControl)
        .Field("_axisZ", &BatteryMatrixUIHandle::_axisZ)
        .Field("_transformHandleTarget", &BatteryMatrixUIHandle::_transformHandleTarget)
        .Handler("HandleUIDragStart", &BatteryMatrixUIHandle::HandleUIDragStart)
        .Handler("HandleUIDrag", &BatteryMatrixUIHandle::HandleUIDrag);
}

}
