/*
 * Builds a block of copies of a template, stored row by row, and switches a part of it on. The
 * stored size and the list of copies belong together: Build sets the size first and then fills the
 * list, and Clear resets both. Code that runs in between can therefore see a list shorter than the
 * size promises.
 */
#include "energy/grid/ObjectGrid.h"

#include "core/values/FlagScope.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

// The sides are checked before they are multiplied, so the product stays at 4096 or less: 64 by 64
// gives 4096, 65 by 1 gives 0.
int ObjectGrid::CellCount(int rows, int columns) {
    return std::min(rows, columns) > 0 && std::max(rows, columns) <= kLongestSide ? rows * columns
                                                                                  : 0;
}

// This only logs; the 0 from CellCount is what a caller can act on.
void ObjectGrid::CheckSize(int rows, int columns, std::string_view resource) {
    if (std::max(rows, columns) > kLongestSide) {
        Log::Error(
            "[ObjectGrid.CheckSize] {} asks for {} rows and {} columns, more than {} on a side: "
            "nothing is built",
            resource, rows, columns, kLongestSide);
    }
}

void ObjectGrid::Build(const platform::SceneObject& original, platform::Transform& parent,
                       glm::ivec2 size, const Layout& layout) {
    // Each copy's hooks run as it is made, and may ask for the grid again; a second build of the
    // same grid in the meantime would mix its copies with these.
    if (_building || (_refusedOriginal == &original && _refusedSize == size)) {
        return;
    }
    const FlagScope building(_building);
    Clear();
    // Any build that gets this far forgets the earlier refusal, so the refused template and size
    // may be tried again after a different one.
    _refusedOriginal = nullptr;
    _instancesDimension = size;
    // With size (3, 2), index 4 is column 1, row 1. A size with a zero side has a count of 0, so
    // the loop never divides by it.
    for (int index = 0; index < Count(); ++index) {
        const Place place = layout(index % size.x, index / size.x);
        platform::SceneObject* copy = platform::Instantiate(original, &parent);
        if (!copy) {
            // Clear leaves the refusal fields alone, so they still hold when the same build is
            // asked for again.
            _refusedOriginal = &original;
            _refusedSize = size;
            return Clear();
        }
        copy->SetName(copy->Name() + place.suffix);
        copy->SetActive(false);
        copy->GetTransform().SetPosition(place.worldPosition);
        _objects.emplace_back(copy);
    }
}

void ObjectGrid::Clear() {
    for (platform::SceneObject* object : _objects) {
        platform::Destroy(object);
    }
    _objects.clear();
    _instancesDimension = {0, 0};
}

void ObjectGrid::Show(int columns, int rows) const {
    // The grid may be half built, and a copy switched on or off may build it anew.
    const std::vector<Ref<platform::SceneObject>> objects = _objects;
    const int width = _instancesDimension.x;
    for (int index = 0; index < std::ssize(objects); ++index) {
        if (platform::SceneObject* object = objects[index]) {
            // In a grid 4 wide, Show(2, 2) switches on indices 0, 1, 4 and 5.
            object->SetActive(index % width < columns && index / width < rows);
        }
    }
}

platform::SceneObject* ObjectGrid::At(int column, int row) const {
    if (column < 0 || column >= _instancesDimension.x || row < 0 || row >= _instancesDimension.y) {
        return nullptr;
    }
    const int index = row * _instancesDimension.x + column;
    // While Build runs, a cell within the size may not have its copy yet; it gives null.
    return index < std::ssize(_objects) ? _objects[index].Get() : nullptr;
}

}
