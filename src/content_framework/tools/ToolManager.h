/*
 * Finds tools by class and switches them as a group. GetTool and SetToolsActive both build on
 * GetTools, so they share its order and matching rule.
 */
#pragma once

#include "content_framework/tools/Tool.h"
#include "core/lifecycle/SingletonPlain.h"
#include "core/values/RefsInOrder.h"

#include <vector>

namespace orvanta {

/// The tools that exist, in the order they were created. Queries match the exact class.
class ToolManager final : public SingletonPlain<ToolManager> {
public:
    void AddTool(Tool* tool);
    void RemoveTool(Tool* tool);

    template <class T>
    std::vector<T*> GetTools() const {
        std::vector<T*> matches;
        for (Tool* tool : _tools) {
            // Comparing typeid leaves out subclasses and makes the static_cast below valid.
            if (tool && tool->Type() == typeid(T)) {
                matches.push_back(static_cast<T*>(tool));
            }
        }
        return matches;
    }

    template <class T>
    T* GetTool() const {
        const std::vector<T*> matches = GetTools<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    template <class T>
    void SetToolsActive(bool value) const {
        // The loop runs over a separate vector, so changes to _tools during SetActive don't
        // disturb it.
        for (T* tool : GetTools<T>()) {
            tool->SetActive(value);
        }
    }

private:
    RefsInOrder<Tool> _tools;
};

}
