/*
 * Places grid cells in the world for the views derived from it, and sorts model changes into two
 * calls: one when limits or unit sizes change, one when the current size does. Positions start at
 * the root and are added up in whole millimetres along each axis before they become metres.
 */
#include "energy/battery/stack/BatteryMatrix.h"

#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace orvanta {

void BatteryMatrix::Register(BatteryConfiguratorModel* model) {
    BatteryView::Register(model);
    // Limits come first, because the derived views can only show or look up cells that have been
    // built.
    HandleMatrixLimitsChanged(*model);
    HandleMatrixChanged(*model);
}

void BatteryMatrix::HandlePropertyChanged(BatteryConfiguratorModel& model, std::string_view key) {
    if (IsOneOf(key, {Keys::BatteryStackRowLimitProperty, Keys::BatteryStackColumnLimitProperty,
                      Keys::BatteryWidthProperty, Keys::BatteryPackHeightProperty,
                      Keys::BatteryGapWidthProperty, Keys::BatteryGapHeightProperty})) {
        HandleMatrixLimitsChanged(model);
    } else if (IsOneOf(key,
                       {Keys::BatterySystemRowsProperty, Keys::BatterySystemColumnsProperty})) {
        HandleMatrixChanged(model);
    }
}

Vector3 BatteryMatrix::Direction(const platform::Transform& axis) const {
    // Only the direction towards the axis transform counts, not its distance, so it must not sit
    // on the root itself.
    return platform::Normalized(axis.Position() - _root->Position());
}

Vector3 BatteryMatrix::StackPosition(const BatteryConfiguratorModel& model, int column) const {
    // With a width of 600 and a gap of 20, column 2 starts at 2 * 620 = 1240 mm, or 1.24 m. The
    // 64-bit type keeps the sum and product from overflowing an int.
    const std::int64_t pitch = std::int64_t{model.BatteryWidth()} + model.BatteryGapWidth();
    return _root->Position() + Direction(*_axisX) * Metres(column * pitch);
}

Vector3 BatteryMatrix::UnitPosition(const BatteryConfiguratorModel& model, int row,
                                    int column) const {
    const std::int64_t gap = model.BatteryGapHeight();
    // Row 0 already has one gap below it, above the base; each further row adds a gap and a pack
    // height.
    const float aboveBase = Metres(gap + model.BatteryGroundDistance() + model.BatteryBaseHeight());
    return StackPosition(model, column) + kUp * aboveBase +
           Direction(*_axisY) * Metres(row * (gap + model.BatteryPackHeight()));
}

void BatteryMatrix::Describe(platform::TypeBuilder<BatteryMatrix>& type) {
    type.Field("_root", &BatteryMatrix::_root)
        .Field("_axisX", &BatteryMatrix::_axisX)
        .Field("_axisY", &BatteryMatrix::_axisY);
}

}
