#include "update/screens/UpdateSettingsEntry.h"

#include "content_framework/Elements.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Culture.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/text/Text.h"
#include "shell/FindOnce.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"
#include "update/flow/LastUpdateInfo.h"

namespace orvanta {

void UpdateSettingsEntry::FirstUpdate() {
    if (SceneStack* stack = SceneStack::Instance()) {
        stack->SceneStackChanged().Add(this, &UpdateSettingsEntry::ClosePanel);
        // Not on the change itself, which the gate may yet turn into the update chapter.
        stack->SceneLoaded().Add(this, &UpdateSettingsEntry::RefreshUpdateButton);
        stack->SceneLoaded().Add(this, &UpdateSettingsEntry::RefreshFairMode);
    }
    RefreshUpdateButton();
}

void UpdateSettingsEntry::Removed() {
    if (SceneStack* stack = SceneStack::InstanceQuery()) {
        platform::StopListening(this, stack->SceneStackChanged(), stack->SceneLoaded());
    }
}

bool UpdateSettingsEntry::Open() const {
    return _goPanel && _goPanel->Active();
}

void UpdateSettingsEntry::SetOpen(bool open) {
    if (open != Open()) {
        Elements::SetActive(_goPanel, open);
        PanelOpenChanged.Raise(open);
    }
}

void UpdateSettingsEntry::RefreshUpdateButton() {
    Elements::SetInteractable(_buttonUpdate, !SceneStackInterface::IsUpdateScene());
}

void UpdateSettingsEntry::RefreshFairMode() {
    if (_fairModeCanvasGroup) {
        _fairModeCanvasGroup->SetInteractable(!SceneStackInterface::IsUpdateScene());
    }
}

void UpdateSettingsEntry::RefreshLastUpdate() {
    const auto time = LastUpdateInfo::GetLastUpdateTime();
    Elements::SetText(_textLastUpdate,
                      time ? platform::Culture::Current().Format(*time, "g") : "-");
}

void UpdateSettingsEntry::Describe(platform::TypeBuilder<UpdateSettingsEntry>& type) {
    type.Field("_goPanel", &UpdateSettingsEntry::_goPanel)
        .Field("PanelOpenChanged", &UpdateSettingsEntry::PanelOpenChanged)
        .Field("_buttonUpdate", &UpdateSettingsEntry::_buttonUpdate)
        .Field("_textLastUpdate", &UpdateSettingsEntry::_textLastUpdate)
        .Field("_fairModeCanvasGroup", &UpdateSettingsEntry::_fairModeCanvasGroup)
        .Property("Open", &UpdateSettingsEntry::Open, &UpdateSettingsEntry::SetOpen)
        .Handler("ClosePanel", &UpdateSettingsEntry::ClosePanel)
        .Handler("RefreshUpdateButton", &UpdateSettingsEntry::RefreshUpdateButton)
        .Handler("RefreshFairMode", &UpdateSettingsEntry::RefreshFairMode)
        .Handler("RefreshLastUpdate", &UpdateSettingsEntry::RefreshLastUpdate);
}

void UpdateSettingsEntryInterface::RefreshLastUpdate() {
    if (FindOnce(_updateSettingsEntry)) {
        _updateSettingsEntry->RefreshLastUpdate();
    }
}

void UpdateSettingsEntryInterface::Describe(
    platform::TypeBuilder<UpdateSettingsEntryInterface>& type) {
    type.Field("_updateSettingsEntry", &UpdateSettingsEntryInterface::_updateSettingsEntry)
        .Handler("RefreshLastUpdate", &UpdateSettingsEntryInterface::RefreshLastUpdate);
}

}
