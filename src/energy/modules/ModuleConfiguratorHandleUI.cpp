/*
 * Ties the drag handle to the size of the module field in both directions. HandleUIDragStart
 * records where the modules stand, and HandleUIDrag relies on that record to find the nearest one
 * and set the size. The change that follows reaches HandleMatrixChanged, which moves the handle to
 * the new last module.
 */
#include "energy/modules/ModuleConfiguratorHandleUI.h"

#include "energy/modules/ModuleMatrix.h"
#include "platform/scene/SceneObject.h"
#include "ui/anchored/UILink2DToTransform.h"

namespace orvanta {

void ModuleConfiguratorHandleUI::HandleMatrixChanged(
    const NxMMatrixConfigurator::MatrixChangedData& data) {
    if (!_moduleMatrix || !_uILink2DToTransform) {
        return;
    }
    // N and M are counts while cells start at 0: a field of 4 by 3 has its last module at (3, 2).
    if (const platform::SceneObject* last =
            _moduleMatrix->GetObjectInstance(data.N - 1, data.M - 1)) {
        _uILink2DToTransform->SetTransformTarget(&last->GetTransform());
    }
}

void ModuleConfiguratorHandleUI::HandleUIDragStart(const UIHandle::EventData&) {
    if (!_moduleMatrix) {
        return;
    }
    const glm::ivec2 size = _moduleMatrix->InstancesDimension();
    _items.Clear();
    for (int index = 0; index < size.x * size.y; ++index) {
        // Cells run row by row: with 5 columns, index 7 is column 2, row 1. With no columns the
        // loop is not entered, so nothing is divided by 0.
        const glm::ivec2 cell{index % size.x, index / size.x};
        if (const platform::SceneObject* module =
                _moduleMatrix->GetObjectInstance(cell.x, cell.y)) {
            _items.Add(cell, module->GetTransform().Position());
        }
    }
    _items.Project();
}

void ModuleConfiguratorHandleUI::HandleUIDrag(const UIHandle::EventData& data) {
    const std::optional<glm::ivec2> nearest = _items.Nearest(data.PointerEventData.position);
    if (nearest && _nxMMatrixConfigurator) {
        // The cell becomes a count again: (2, 1) asks for 3 by 2. Set clamps it and raises nothing
        // while the size stays the same.
        _nxMMatrixConfigurator->Set(nearest->x + 1, nearest->y + 1);
    }
}

void ModuleConfiguratorHandleUI::Describe(platform::TypeBuilder<ModuleConfiguratorHandleUI>& type) {
    using Self = ModuleConfiguratorHandleUI;
    type.Field("_nxMMatrixConfigurator", &Self::_nxMMatrixConfigurator)
        .Field("_moduleMatrix", &Self::_moduleMatrix)
        .Field("_uILink2DToTransform", &Self::_uILink2DToTransform)
        .Handler("HandleMatrixChanged", &Self::HandleMatrixChanged)
        .Handler("HandleUIDragStart", &Self::HandleUIDragStart)
        .Handler("HandleUIDrag", &Self::HandleUIDrag);
}

}
