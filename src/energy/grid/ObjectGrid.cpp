#include "energy/grid/ObjectGrid.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

int ObjectGrid::CellCount(int rows, int columns) {
    return std::min(rows, columns) > 0 && std::max(rows, columns) <= kLongestSide ? rows * columns
                                                                                  : 0;
}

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
    Clear();
    _instancesDimension = size;
    for (int index = 0; index < Count(); ++index) {
        const Place place = layout(index % size.x, index / size.x);
        platform::SceneObject* copy = platform::Instantiate(original, &parent);
        if (!copy) {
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
    for (int index = 0; index < Count(); ++index) {
        if (platform::SceneObject* object = _objects[index]) {
            object->SetActive(index % _instancesDimension.x < columns &&
                              index / _instancesDimension.x < rows);
        }
    }
}

platform::SceneObject* ObjectGrid::At(int column, int row) const {
    if (column < 0 || column >= _instancesDimension.x || row < 0 || row >= _instancesDimension.y) {
        return nullptr;
    }
    return _objects[row * _instancesDimension.x + column];
}

}
