#pragma once

#include "platform/base/Types.h"
#include "platform/math/Scalar.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

/// The points of the scene that a dragged handle snaps to.
class SnapGrid {
public:
    struct Item {
        glm::ivec2 Indices;
        Vector3 WorldPosition;
        /// Screen pixels.
        Vector2 ViewPosition;
        /// Squared, from the pointer.
        float Distance = platform::kLargestFloat;

        std::string ToString() const;
    };

    struct ItemComparer {
        bool operator()(const Item& a, const Item& b) const { return a.Distance < b.Distance; }
    };

    void Clear();
    void Add(glm::ivec2 indices, Vector3 worldPosition);
    int Count() const { return static_cast<int>(_items.size()); }
    const Item* Find(glm::ivec2 indices) const;

    /// Notes where the current camera shows each point, moved by `offset`. Once a drag is enough,
    /// as the camera stands still meanwhile.
    void Project(Vector3 offset = {});
    /// The indices of the point nearest to the pointer; nothing until the points are projected.
    std::optional<glm::ivec2> Nearest(Vector2 pointer);

private:
    std::vector<Item> _items;
    bool _projected = false;
};

}
