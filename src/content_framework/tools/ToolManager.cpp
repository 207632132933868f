/*
 * Adds and removes the entries that the header's queries walk through.
 */
#include "content_framework/tools/ToolManager.h"

namespace orvanta {

void ToolManager::AddTool(Tool* tool) {
    _tools.Add(tool);
}

void ToolManager::RemoveTool(Tool* tool) {
    _tools.Remove(tool);
}

}
