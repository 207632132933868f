#include "content_framework/tools/ToolManager.h"

#include <algorithm>

namespace orvanta {

void ToolManager::AddTool(Tool* tool) {
    if (tool && std::ranges::count(_tools, tool, &Ref<Tool>::Get) == 0) {
        _tools.emplace_back(tool);
    }
}

void ToolManager::RemoveTool(Tool* tool) {
    std::erase(_tools, tool);
}

}
