#pragma once

#include "platform/scene/SceneObject.h"

#include <unordered_map>

namespace orvanta::platform {

/// Copies trees of scene objects in two steps, so that fields can point anywhere in the copies.
class Cloner {
public:
    /// Makes a dormant copy, whole, that counts as copied from the original. If anything throws,
    /// what has been made is destroyed before the exception passes on.
    SceneObject& CopyWhole(const SceneObject& original);
    /// Makes the objects and their bare components, dormant unless the parent is in a scene.
    SceneObject& CopyStructure(const SceneObject& original, Transform* parent);
    void CopyFields();

    /// The copy of an object or component, or the argument when it has none.
    Object* CounterpartOf(const Object* original) const;
    /// The root made by CopyStructure, or null.
    SceneObject* Root() const { return _root; }

    /// What a copy of the original counts as copied from.
    static int SourceOf(const SceneObject& original);
    /// The nearest object, from `place` up, that is a copy of what the original counts as copied
    /// from, or null.
    static const SceneObject* CopyAbove(const SceneObject& original, const Transform* place);
    /// The levels of the tree, and the objects and components in it.
    struct Extent {
        int height = 0;
        std::size_t objects = 0;
        std::size_t components = 0;
    };
    static Extent ExtentOf(const SceneObject& root);

private:
    SceneObject* _root = nullptr;
    std::unordered_map<const Object*, Object*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

}
