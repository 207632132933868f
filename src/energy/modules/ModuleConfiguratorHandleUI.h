#pragma once

#include "energy/grid/SnapGrid.h"
#include "energy/grid/UIHandle.h"
#include "energy/modules/NxMMatrixConfigurator.h"

namespace orvanta {

class ModuleMatrix;
class UILink2DToTransform;

/// Keeps the handle on the field's last module, and turns a drag of it into the size whose last
/// module is nearest on screen.
class ModuleConfiguratorHandleUI final : public platform::Component {
public:
    /// Its indices are (column, row).
    using Item = SnapGrid::Item;
    using ItemComparer = SnapGrid::ItemComparer;

    /// Bind it after the matrix's own handler, which builds the field.
    void HandleMatrixChanged(const NxMMatrixConfigurator::MatrixChangedData& data);
    void HandleUIDragStart(const UIHandle::EventData& data);
    void HandleUIDrag(const UIHandle::EventData& data);

    static void Describe(platform::TypeBuilder<ModuleConfiguratorHandleUI>& type);

private:
    Ref<NxMMatrixConfigurator> _nxMMatrixConfigurator;
    Ref<ModuleMatrix> _moduleMatrix;
    Ref<UILink2DToTransform> _uILink2DToTransform;
    SnapGrid _items;
};

}
