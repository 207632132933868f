#pragma once

#include "rendering/highlight/HighlightObjects.h"

namespace orvanta {

/// Reaches a highlighter by its ID. An unknown ID or a missing object does nothing. It holds
/// nothing, so any instance serves for the single-object forms.
class HighlightObjectsHelper {
public:
    /// The first one on an active object, enabled or not.
    static HighlightObjects* GetHighlightObjectsComponent(std::string_view id);

    /// Empty items clear.
    static void SetItems(std::string_view id, const HighlightObjectsItems& items);
    /// Empty items do not even look for the highlighter.
    static void AddItems(std::string_view id, const HighlightObjectsItems& items);
    static void RemoveItems(std::string_view id, const HighlightObjectsItems& items);
    static void ClearItems(std::string_view id) { SetItems(id, {}); }

    void AddItem(std::string_view id, platform::SceneObject* object, int mask) const;
    void AddItemHierarchy(std::string_view id, platform::SceneObject* object) const;
    /// A missing object leaves the items as they are.
    void SetItem(std::string_view id, platform::SceneObject* object, int mask) const;
    void SetItemHierarchy(std::string_view id, platform::SceneObject* object) const;
    void RemoveItem(std::string_view id, platform::SceneObject* object, int mask) const;
    void RemoveItemHierarchy(std::string_view id, platform::SceneObject* object) const;
};

}
