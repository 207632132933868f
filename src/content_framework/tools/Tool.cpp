/*
 * Runs the life of a tool: it joins the manager, initialises when first needed, switches on and
 * off, and leaves again. Derived tools supply the steps through overrides, and two flags record
 * how far the tool has come.
 */
#include "content_framework/tools/Tool.h"

#include "content_framework/tools/ToolManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void Tool::Initialize() {
    if (!IsInitialized()) {
        SetFlag(ToolState::Initialized, InitializeOverride());
    }
}

void Tool::SetActive(bool value) {
    // An uninitialised tool passes even when switched to inactive, so that its first switching
    // initialises it and runs the override.
    if (IsInitialized() && value == IsActive()) {
        return;
    }
    Initialize();
    if (IsInitialized()) {
        // The flag follows the override, so IsActive still gives the old answer while the override
        // runs.
        SetActiveOverride(value);
        SetFlag(ToolState::Active, value);
    }
}

void Tool::Created() {
    if (auto* manager = ToolManager::Instance()) {
        manager->AddTool(this);
    }
    // Unset leaves the tool uninitialised, whereas Inactive initialises it and switches it off.
    if (_stateOnCreate != ToolStateInitial::Unset) {
        SetActive(_stateOnCreate == ToolStateInitial::Active);
    }
}

void Tool::Removed() {
    SetActive(false);
    if (auto* manager = ToolManager::InstanceQuery()) {
        manager->RemoveTool(this);
    }
    OnRemoveOverride();
}

void Tool::SetFlag(ToolState flag, bool value) {
    _state = value ? _state | flag : _state & ~flag;
}

void Tool::Describe(platform::TypeBuilder<Tool>& type) {
    type.Field("_stateOnCreate", &Tool::_stateOnCreate)
        .Property("IsInitialized", &Tool::IsInitialized)
        .Property("IsActive", &Tool::IsActive)
        .Handler("Initialize", &Tool::Initialize)
        .Handler("SetActive", &Tool::SetActive);
}

}
