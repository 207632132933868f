#include "rendering/highlight/HighlightObjectsHelper.h"

#include "platform/scene/SceneObject.h"

namespace orvanta {

HighlightObjects* HighlightObjectsHelper::GetHighlightObjectsComponent(std::string_view id) {
    const std::vector<HighlightObjects*> all = platform::FindComponents<HighlightObjects>();
    const auto found = std::ranges::find(all, id, &HighlightObjects::ID);
    return found == all.end() ? nullptr : *found;
}

void HighlightObjectsHelper::SetItems(std::string_view id, const HighlightObjectsItems& items) {
    if (HighlightObjects* highlighter = GetHighlightObjectsComponent(id)) {
        highlighter->SetItems(items);
    }
}

void HighlightObjectsHelper::AddItems(std::string_view id, const HighlightObjectsItems& items) {
    if (HighlightObjects* highlighter = GetHighlightObjectsComponent(id)) {
        highlighter->AddItems(items);
    }
}

void HighlightObjectsHelper::RemoveItems(std::string_view id, const HighlightObjectsItems& items) {
    if (HighlightObjects* highlighter = GetHighlightObjectsComponent(id)) {
        highlighter->RemoveItems(items);
    }
}

}
