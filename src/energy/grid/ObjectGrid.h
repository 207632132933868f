#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

namespace platform {
class SceneObject;
class Transform;
}

/// Copies of a template in rows and columns, of which a block in the first corner is shown.
class ObjectGrid {
public:
    struct Place {
        /// Added to the copy's name.
        std::string suffix;
        Vector3 worldPosition;
    };
    using Layout = std::function<Place(int column, int row)>;

    /// Longer sides are not built. Sizes come from downloaded content, and an absurd one would
    /// stall the app.
    static constexpr int kLongestSide = 64;

    /// Rows times columns, or 0 for a size that is not built.
    static int CellCount(int rows, int columns);
    /// Logs an error that names `resource`, where the size came from, when a side is too long to
    /// be built.
    static void CheckSize(int rows, int columns, std::string_view resource);

    /// Replaces the earlier copies by new ones, all switched off. `size` is (columns, rows). Builds
    /// nothing when a copy is refused, and nothing more while it builds. A build that was refused
    /// is not tried again for the same template and size: it would make and remove the same
    /// copies at every ask, as a handle asks at every step of a drag.
    void Build(const platform::SceneObject& original, platform::Transform& parent, glm::ivec2 size,
               const Layout& layout);
    void Show(int columns, int rows) const;

    /// Row by row.
    const std::vector<Ref<platform::SceneObject>>& Objects() const { return _objects; }
    glm::ivec2 Size() const { return _instancesDimension; }
    int Count() const { return _instancesDimension.x * _instancesDimension.y; }
    /// Null outside the grid.
    platform::SceneObject* At(int column, int row) const;

private:
    void Clear();

    std::vector<Ref<platform::SceneObject>> _objects;
    /// Columns, rows.
    glm::ivec2 _instancesDimension{0};
    bool _building = false;
    /// The template and size of the last build that was refused.
    Ref<const platform::SceneObject> _refusedOriginal;
    glm::ivec2 _refusedSize{0};
};

}
