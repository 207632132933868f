#pragma once

#include "energy/grid/ObjectGrid.h"
#include "energy/modules/NxMMatrixConfigurator.h"

namespace orvanta {

/// The field of modules. It is built once, for the ranges of the first change, with the way from
/// the root to each axis transform as the pitch.
class ModuleMatrix final : public platform::Component {
public:
    /// Row by row.
    const std::vector<Ref<platform::SceneObject>>& Instances() const {
        return _instances.Objects();
    }
    /// Columns and rows.
    glm::ivec2 InstancesDimension() const { return _instances.Size(); }
    /// Null outside the built field.
    platform::SceneObject* GetObjectInstance(int n, int m) const { return _instances.At(n, m); }

    void CreateInstances(int n, int m);
    void HandleMatrixChanged(const NxMMatrixConfigurator::MatrixChangedData& data);

    static void Describe(platform::TypeBuilder<ModuleMatrix>& type);

private:
    Ref<platform::SceneObject> _template;
    Ref<platform::Transform> _root;
    Ref<platform::Transform> _axisX;
    Ref<platform::Transform> _axisY;
    ObjectGrid _instances;
    /// The last size that was too large to build, columns and rows.
    glm::ivec2 _refusedSize{0};
};

}
