#pragma once

#include "platform/scene/SceneObject.h"

#include <unordered_map>

namespace orvanta::platform {

/// Copies trees of scene objects in two steps, so that fields can point anywhere in the copies.
class Cloner {
public:
    /// Makes the objects and their bare components, dormant unless the parent is in a scene.
    SceneObject& CopyStructure(const SceneObject& original, Transform* parent);
    void CopyFields();

    /// The copy of an object or component, or the argument when it has none.
    Object* CounterpartOf(const Object* original) const;

private:
    std::unordered_map<const Object*, Object*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

}
