#include "update/screens/UpdatePanel.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/text/Text.h"

namespace orvanta {
namespace {

bool IsInteractable(const platform::Selectable* button) {
    return button && button->Interactable();
}

bool IsShown(const platform::SceneObject* object) {
    return object && object->Active();
}

std::string IDOf(const UILocalisedText* text) {
    return text ? text->ID() : "";
}

const char* StateOf(const UpdateCheckResponse& response) {
    if (!response.Succeeded()) {
        return response.ReturnCode < 0 ? "UPDATE_STATE_CHECKDONEERROR" : "UPDATE_STATE_CHECK_ABORT";
    }
    if (response.NewAppAvailable()) {
        return "UPDATE_STATE_NEWVERSION_ANDROID";
    }
    return response.NewContentAvailable() ? "UPDATE_STATE_UPDATE_AVAILABLE"
                                          : "UPDATE_STATE_NOUPDATE_AVAILABLE";
}

}

void UpdatePanel::Initialize() {
    SetButtonUpdateCheckEnabled(true);
    SetButtonUpdateEnabled(false);
    SetButtonUpdateTextID("UPDATE_UPDATE");
    SetStateTextID("UPDATE_STATE_INIT");
    SetShowWorkingIndicator(false);
    SetShowProgressBar(false);
    SetShowProcesStatus(false);
}

void UpdatePanel::HandleUpdateCheckInit() {
    SetButtonUpdateCheckEnabled(false);
    SetButtonUpdateEnabled(false);
    SetStateTextID("UPDATE_STATE_CHECK");
    SetShowWorkingIndicator(true);
}

void UpdatePanel::HandleUpdateCheckDone(const CheckResponse& response) {
    SetButtonUpdateCheckEnabled(true);
    SetShowWorkingIndicator(false);
    if (response) {
        SetButtonUpdateEnabled(response->Succeeded() && !response->NewAppAvailable() &&
                               response->NewContentAvailable());
        SetStateTextID(StateOf(*response));
        SetButtonUpdateTextID("UPDATE_UPDATE");
    }
}

void UpdatePanel::HandleUpdateProcessData(const UpdateProcess& process) {
    if (!process) {
        return;
    }
    const bool done = process->State == UpdateProcessState::Done;
    SetButtonUpdateTextID(done ? "UPDATE_UPDATE" : "UPDATE_ABORT");
    SetShowWorkingIndicator(!done);
    if (process->Abort) {
        SetStateTextID(done ? "UPDATE_STATE_ABORT" : "UPDATE_STATE_ABORTING");
        SetButtonUpdateEnabled(done);
    } else if (done) {
        const bool failed = process->ReturnCode < 0;
        SetStateTextID(failed ? "UPDATE_STATE_DONE_FAIL" : "UPDATE_STATE_DONE_SUCCESS");
        SetButtonUpdateEnabled(failed);
    }
}

void UpdatePanel::HandleUpdateOperationProgressed(const UpdateCommand& command) {
    using enum UpdateOperationCommand;
    if (!command) {
        return;
    }
    const bool isDownload = command->Command == Acquire;
    if (command->Progress == 0) {
        SetShowProcesStatus(isDownload);
        if (command->Command != Wait) {
            const char* onDisk =
                command->Command == Move ? "UPDATE_STATE_MOVE" : "UPDATE_STATE_DELETE";
            SetStateTextID(isDownload ? "UPDATE_STATE_DOWNLOAD" : onDisk);
        }
    } else if (command->Progress == UpdateOperationData::kFinished) {
        SetShowProcesStatus(false);
    }
    if (isDownload) {
        Elements::SetText(_textUpdateOperationProcess,
                          command->Source.substr(command->Source.rfind('/') + 1));
    }
}

bool UpdatePanel::ButtonUpdateEnabled() const {
    return IsInteractable(_buttonUpdate);
}

void UpdatePanel::SetButtonUpdateEnabled(bool enabled) {
    Elements::SetInteractable(_buttonUpdate, enabled);
}

bool UpdatePanel::ButtonUpdateCheckEnabled() const {
    return IsInteractable(_buttonUpdateCheck);
}

void UpdatePanel::SetButtonUpdateCheckEnabled(bool enabled) {
    Elements::SetInteractable(_buttonUpdateCheck, enabled);
}

bool UpdatePanel::ShowWorkingIndicator() const {
    return IsShown(_goWorkingIndicator);
}

void UpdatePanel::SetShowWorkingIndicator(bool show) {
    Elements::SetActive(_goWorkingIndicator, show);
}

bool UpdatePanel::ShowProgressBar() const {
    return IsShown(_goProgressBar);
}

void UpdatePanel::SetShowProgressBar(bool show) {
    Elements::SetActive(_goProgressBar, show);
}

bool UpdatePanel::ShowProcesStatus() const {
    return IsShown(_goProcessStatus);
}

void UpdatePanel::SetShowProcesStatus(bool show) {
    Elements::SetActive(_goProcessStatus, show);
}

std::string UpdatePanel::StateTextID() const {
    return IDOf(_textUpdateState);
}

void UpdatePanel::SetStateTextID(const std::string& id) {
    Elements::SetTextID(_textUpdateState, id);
}

std::string UpdatePanel::ButtonUpdateTextID() const {
    return IDOf(_textButtonUpdate);
}

void UpdatePanel::SetButtonUpdateTextID(const std::string& id) {
    Elements::SetTextID(_textButtonUpdate, id);
}

void UpdatePanel::Describe(platform::TypeBuilder<UpdatePanel>& type) {
    type.Field("_buttonUpdate", &UpdatePanel::_buttonUpdate)
        .Field("_buttonUpdateCheck", &UpdatePanel::_buttonUpdateCheck)
        .Field("_textButtonUpdate", &UpdatePanel::_textButtonUpdate)
        .Field("_textUpdateState", &UpdatePanel::_textUpdateState)
        .Field("_textUpdateOperationProcess", &UpdatePanel::_textUpdateOperationProcess)
        .Field("_goWorkingIndicator", &UpdatePanel::_goWorkingIndicator)
        .Field("_goProgressBar", &UpdatePanel::_goProgressBar)
        .Field("_goProcessStatus", &UpdatePanel::_goProcessStatus)
        .Property("ButtonUpdateEnabled", &UpdatePanel::ButtonUpdateEnabled,
                  &UpdatePanel::SetButtonUpdateEnabled)
        .Property("ButtonUpdateCheckEnabled", &UpdatePanel::ButtonUpdateCheckEnabled,
                  &UpdatePanel::SetButtonUpdateCheckEnabled)
        .Property("ShowWorkingIndicator", &UpdatePanel::ShowWorkingIndicator,
                  &UpdatePanel::SetShowWorkingIndicator)
        .Property("ShowProgressBar", &UpdatePanel::ShowProgressBar,
                  &UpdatePanel::SetShowProgressBar)
        .Property("ShowProcesStatus", &UpdatePanel::ShowProcesStatus,
                  &UpdatePanel::SetShowProcesStatus)
        .Property("StateTextID", &UpdatePanel::StateTextID, &UpdatePanel::SetStateTextID)
        .Property("ButtonUpdateTextID", &UpdatePanel::ButtonUpdateTextID,
                  &UpdatePanel::SetButtonUpdateTextID)
        .Handler("Initialize", &UpdatePanel::Initialize)
        .Handler("HandleUpdateCheckInit", &UpdatePanel::HandleUpdateCheckInit)
        .Handler("HandleUpdateCheckDone", &UpdatePanel::HandleUpdateCheckDone)
        .Handler("HandleUpdateProcessData", &UpdatePanel::HandleUpdateProcessData)
        .Handler("HandleUpdateOperationProgressed", &UpdatePanel::HandleUpdateOperationProgressed);
}

}
