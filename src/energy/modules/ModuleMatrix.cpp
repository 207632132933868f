/*
 * Builds a grid from a template and shows as much of it as the current size asks for.
 * HandleMatrixChanged has CreateInstances build for the upper ends of both ranges, so later
 * changes need only Show.
 */
#include "energy/modules/ModuleMatrix.h"

#include "platform/scene/SceneObject.h"

namespace orvanta {

void ModuleMatrix::CreateInstances(int n, int m) {
    // The size checks take rows before columns, Build takes columns before rows.
    const int count = ObjectGrid::CellCount(m, n);
    // Every change of the size asks again; the refusal of one size is told once.
    if (count == 0 && std::exchange(_refusedSize, glm::ivec2{n, m}) != glm::ivec2{n, m}) {
        ObjectGrid::CheckSize(m, n, Owner().Path());
    }
    if (!_template || !_root || !_axisX || !_axisY || count == 0 || count == _instances.Count() ||
        platform::DropOriginalHolding(_template, _root, *this, "_template")) {
        return;
    }
    const Vector3 origin = _root->Position();
    // Each axis transform stands one pitch from the root. With the root at 0 and the axes at (2,
    // 0, 0) and (0, 0, 1), column 3, row 2 lands at (6, 0, 2).
    const Vector3 stepX = _axisX->Position() - origin;
    const Vector3 stepY = _axisY->Position() - origin;
    _instances.Build(*_template, *_root, {n, m}, [&](int column, int row) {
        return ObjectGrid::Place{
            fmt::format("_{}x{}", column, row),
            origin + stepX * static_cast<float>(column) + stepY * static_cast<float>(row)};
    });
}

void ModuleMatrix::HandleMatrixChanged(const NxMMatrixConfigurator::MatrixChangedData& data) {
    // While nothing is built, as after a refused size or with a reference missing, each change
    // tries again.
    if (_instances.Count() == 0) {
        CreateInstances(data.NRange.Value(), data.MRange.Value());
    }
    _instances.Show(data.N, data.M);
}

void ModuleMatrix::Describe(platform::TypeBuilder<ModuleMatrix>& type) {
    type.Field("_template", &ModuleMatrix::_template)
        .Field("_root", &ModuleMatrix::_root)
        .Field("_axisX", &ModuleMatrix::_axisX)
        .Field("_axisY", &ModuleMatrix::_axisY)
        .Handler("CreateInstances", &ModuleMatrix::CreateInstances)
        .Handler("HandleMatrixChanged", &ModuleMatrix::HandleMatrixChanged);
}

}
