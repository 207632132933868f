#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"

#include <unordered_map>
#include <vector>

namespace orvanta {

/// UI objects of one canvas that block pointer input.
struct UIBlockList {
    using Objects = std::vector<Ref<platform::SceneObject>>;

    /// Logs the first fault as a warning.
    bool Validate() const;
    /// Finds a missing canvas, and has the objects' graphics take ray casts.
    void AutoFix();
    void AddGOsBlocking(const Objects& objects);
    void RemoveGOsBlocking(const Objects& objects);
    void CleanGOsBlocking();

    /// Whether one of the objects is among the canvas's hits, on top or not.
    bool IsHit(Vector2 position) const;

    static void Describe(platform::TypeBuilder<UIBlockList>& type);

    Ref<platform::Canvas> CanvasRaycaster;
    Objects GOsBlocking;
    /// The place of each object among GOsBlocking by its instance ID, so that adding and removing
    /// one costs the same however many the list holds. Taken afresh, with gone and repeated objects
    /// left out, when the list was filled without it; one that is gone keeps its entry until then.
    std::unordered_map<int, std::size_t> _places;
};

}
