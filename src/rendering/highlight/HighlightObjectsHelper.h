#pragma once

#include "rendering/highlight/HighlightObjects.h"

namespace orvanta {

/// Reaches a highlighter by its ID. An unknown ID or a missing object does nothing.
class HighlightObjectsHelper {
public:
    /// The first one on an active object, enabled or not.
    static HighlightObjects* GetHighlightObjectsComponent(std::string_view id);

    static void SetItems(std::string_view id, const HighlightObjectsItems& items);
    static void AddItems(std::string_view id, const HighlightObjectsItems& items);
    static void RemoveItems(std::string_view id, const HighlightObjectsItems& items);
    static void ClearItems(std::string_view id) { SetItems(id, {}); }
};

}
