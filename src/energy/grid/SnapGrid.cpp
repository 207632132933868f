/*
 * Finds the grid point closest to the pointer on the screen. The order is Add for all points,
 * Project once, then Nearest at each pointer move, which only compares stored screen positions. A
 * point added after Project has no screen position until Project runs again.
 */
#include "energy/grid/SnapGrid.h"

#include "input_camera/controller/CameraManager.h"
#include "platform/math/Vectors.h"
#include "platform/render/camera/Camera.h"

#include <algorithm>

namespace orvanta {

std::string SnapGrid::Item::ToString() const {
    return fmt::format("Indices: ({}, {}) WorldPosition: ({}, {}, {}) Distance: {}", Indices.x,
                       Indices.y, WorldPosition.x, WorldPosition.y, WorldPosition.z, Distance);
}

void SnapGrid::Clear() {
    _items.clear();
    _projected = false;
}

void SnapGrid::Add(glm::ivec2 indices, Vector3 worldPosition) {
    _items.push_back({indices, worldPosition});
}

// The pointer leads into the list, so it holds only until the next Add or Clear. Of points with
// equal indices the first added is found.
const SnapGrid::Item* SnapGrid::Find(glm::ivec2 indices) const {
    const auto item = std::ranges::find(_items, indices, &Item::Indices);
    return item != _items.end() ? &*item : nullptr;
}

void SnapGrid::Project(Vector3 offset) {
    const platform::Camera* camera = CameraManager::CurrentCamera();
    _projected = camera && !_items.empty();
    if (!_projected) {
        return;
    }
    for (Item& item : _items) {
        item.Distance = platform::kLargestFloat;
        item.ViewPosition = Vector2(camera->WorldToScreenPoint(item.WorldPosition + offset));
    }
}

std::optional<glm::ivec2> SnapGrid::Nearest(Vector2 pointer) {
    if (!_projected) {
        return std::nullopt;
    }
    for (Item& item : _items) {
        item.Distance = platform::SquaredLength(item.ViewPosition - pointer);
    }
    // The list can't be empty here, as Project sets the flag only for a filled list and Clear
    // resets it. Squares order points as true distances do: offsets (3, 4) and (0, 6) give 25 and
    // 36, so the first wins. A tie goes to the point added first.
    return std::ranges::min_element(_items, ItemComparer())->Indices;
}

}
