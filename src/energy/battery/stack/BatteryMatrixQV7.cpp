/*
 * Copies a template over the grid for three kinds of unit: bases, packs and tops. A limits change
 * builds the copies for the largest system, and a size change then shows the part in use. The
 * packs fill a stack up to its last unit and the top takes that one, so the two views have to
 * agree on the row count.
 */
#include "energy/battery/stack/BatteryMatrixQV7.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void BatteryMatrixQV7::Build(int rows, int columns, const ObjectGrid::Layout& layout) {
    const int count = ObjectGrid::CellCount(rows, columns);
    // Build() itself checks just the root and the X axis; a layout that uses the Y axis needs its
    // own check first. DropOriginalHolding() stands last so that it runs only when copies are
    // about to be made.
    if (_template && _root && _axisX && count > 0 && count != _instances.Count() &&
        !platform::DropOriginalHolding(_template, _root, *this, "_template")) {
        _instances.Build(*_template, *_root, {columns, rows}, layout);
    }
}

void BatteryMatrixQV7::BuildOnePerStack(const BatteryConfiguratorModel& model, float height) {
    Build(1, model.BatteryStackColumnLimit(), [&](int column, int) {
        return ObjectGrid::Place{fmt::format("_{}", column),
                                 StackPosition(model, column) + kUp * height};
    });
}

void BatteryMatrixQV7Base::HandleMatrixLimitsChanged(const BatteryConfiguratorModel& model) {
    BuildOnePerStack(model, Metres(model.BatteryGroundDistance()));
}

void BatteryMatrixQV7Base::HandleMatrixChanged(const BatteryConfiguratorModel& model) {
    _instances.Show(model.BatterySystemColumns(), 1);
}

void BatteryMatrixQV7Packs::HandleMatrixLimitsChanged(const BatteryConfiguratorModel& model) {
    if (!_axisY || model.BatteryStackRowLimit() <= 0) {
        return;
    }
    // One row less than the limit, as the top unit belongs to another view: a limit of 5 builds
    // rows 0 to 3.
    Build(model.BatteryStackRowLimit() - 1, model.BatteryStackColumnLimit(),
          [&](int column, int row) {
              return ObjectGrid::Place{fmt::format("_{}x{}", row, column),
                                       UnitPosition(model, row, column)};
          });
}

void BatteryMatrixQV7Packs::HandleMatrixChanged(const BatteryConfiguratorModel& model) {
    _instances.Show(model.BatterySystemColumns(), model.BatterySystemRows() - 1);
}

void BatteryMatrixQV7Top::HandleMatrixLimitsChanged(const BatteryConfiguratorModel& model) {
    // The height is only provisional here; HandleMatrixChanged() sets it for the current rows.
    BuildOnePerStack(model, 0);
}

void BatteryMatrixQV7Top::HandleMatrixChanged(const BatteryConfiguratorModel& model) {
    if (!_root || !_axisX || !_axisY) {
        return;
    }
    // With 4 rows the packs fill units 0 to 2 and the top goes to unit 3. Column 0 serves for all
    // stacks, since only the height is taken.
    const float height = UnitPosition(model, std::max(0, model.BatterySystemRows() - 1), 0).y;
    _instances.Show(model.BatterySystemColumns(), 1);
    for (platform::SceneObject* top : _instances.Objects()) {
        if (top) {
            const Vector3 position = top->GetTransform().Position();
            top->GetTransform().SetPosition({position.x, height, position.z});
        }
    }
}

void BatteryMatrixQV7::Describe(platform::TypeBuilder<BatteryMatrixQV7>& type) {
    type.Base<BatteryMatrix>().Field("_template", &BatteryMatrixQV7::_template);
}

}
