#include "update/screens/UpdatePanel.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/text/Text.h"

namespace orvanta {
namespace {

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
    Elements::SetInteractable(_buttonUpdateCheck, true);
    Elements::SetInteractable(_buttonUpdate, false);
    Elements::SetTextID(_textButtonUpdate, "UPDATE_UPDATE");
    Elements::SetTextID(_textUpdateState, "UPDATE_STATE_INIT");
    Elements::SetActive(_goWorkingIndicator, false);
    Elements::SetActive(_goProgressBar, false);
    Elements::SetActive(_goProcessStatus, false);
}

void UpdatePanel::HandleUpdateCheckInit() {
    Elements::SetInteractable(_buttonUpdateCheck, false);
    Elements::SetInteractable(_buttonUpdate, false);
    Elements::SetTextID(_textUpdateState, "UPDATE_STATE_CHECK");
    Elements::SetActive(_goWorkingIndicator, true);
}

void UpdatePanel::HandleUpdateCheckDone(const CheckResponse& response) {
    Elements::SetInteractable(_buttonUpdateCheck, true);
    Elements::SetActive(_goWorkingIndicator, false);
    if (response) {
        Elements::SetInteractable(_buttonUpdate, response->Succeeded() &&
                                                     !response->NewAppAvailable() &&
                                                     response->NewContentAvailable());
        Elements::SetTextID(_textUpdateState, StateOf(*response));
        Elements::SetTextID(_textButtonUpdate, "UPDATE_UPDATE");
    }
}

void UpdatePanel::HandleUpdateProcessData(const UpdateProcess& process) {
    if (!process) {
        return;
    }
    const bool done = process->State == UpdateProcessState::Done;
    Elements::SetTextID(_textButtonUpdate, done ? "UPDATE_UPDATE" : "UPDATE_ABORT");
    Elements::SetActive(_goWorkingIndicator, !done);
    if (process->Abort) {
        Elements::SetTextID(_textUpdateState,
                            done ? "UPDATE_STATE_ABORT" : "UPDATE_STATE_ABORTING");
        Elements::SetInteractable(_buttonUpdate, done);
    } else if (done) {
        const bool failed = process->ReturnCode < 0;
        Elements::SetTextID(_textUpdateState,
                            !failed ? "UPDATE_STATE_DONE_SUCCESS"
                            : process->ReturnCode == UpdateProcessData::kCodeUnusable
                                ? "UPDATE_STATE_DONE_UNUSABLE"
                                : "UPDATE_STATE_DONE_FAIL");
        Elements::SetInteractable(_buttonUpdate, failed);
    } else if (process->Installed) {
        // The client ignores an abort from here on.
        Elements::SetInteractable(_buttonUpdate, false);
    }
}

void UpdatePanel::HandleUpdateOperationProgressed(const UpdateCommand& command) {
    using enum UpdateOperationCommand;
    if (!command) {
        return;
    }
    const bool isDownload = command->Command == Acquire;
    if (command->Progress == 0) {
        Elements::SetActive(_goProcessStatus, isDownload);
        if (command->Command != Wait) {
            const char* onDisk =
                command->Command == Move ? "UPDATE_STATE_MOVE" : "UPDATE_STATE_DELETE";
            Elements::SetTextID(_textUpdateState, isDownload ? "UPDATE_STATE_DOWNLOAD" : onDisk);
        }
    } else if (command->Progress == UpdateOperationData::kFinished) {
        Elements::SetActive(_goProcessStatus, false);
    }
    if (isDownload) {
        Elements::SetText(_textUpdateOperationProcess,
                          command->Source.substr(command->Source.rfind('/') + 1));
    }
}

void UpdatePanel::Describe(platform::TypeBuilder<UpdatePanel>& type) {
    using Self = UpdatePanel;
    type.Field("_buttonUpdate", &UpdatePanel::_buttonUpdate)
        .Field("_buttonUpdateCheck", &UpdatePanel::_buttonUpdateCheck)
        .Field("_textButtonUpdate", &UpdatePanel::_textButtonUpdate)
        .Field("_textUpdateState", &UpdatePanel::_textUpdateState)
        .Field("_textUpdateOperationProcess", &UpdatePanel::_textUpdateOperationProcess)
        .Field("_goWorkingIndicator", &UpdatePanel::_goWorkingIndicator)
        .Field("_goProgressBar", &UpdatePanel::_goProgressBar)
        .Field("_goProcessStatus", &UpdatePanel::_goProcessStatus)
        .Property("ButtonUpdateEnabled", ElementProperty<&Self::_buttonUpdate>::Interactable,
                  ElementProperty<&Self::_buttonUpdate>::SetInteractable)
        .Property("ButtonUpdateCheckEnabled",
                  ElementProperty<&Self::_buttonUpdateCheck>::Interactable,
                  ElementProperty<&Self::_buttonUpdateCheck>::SetInteractable)
        .Property("ShowWorkingIndicator", ElementProperty<&Self::_goWorkingIndicator>::Active,
                  ElementProperty<&Self::_goWorkingIndicator>::SetActive)
        .Property("ShowProgressBar", ElementProperty<&Self::_goProgressBar>::Active,
                  ElementProperty<&Self::_goProgressBar>::SetActive)
        .Property("ShowProcesStatus", ElementProperty<&Self::_goProcessStatus>::Active,
                  ElementProperty<&Self::_goProcessStatus>::SetActive)
        .Property("StateTextID", ElementProperty<&Self::_textUpdateState>::TextID,
                  ElementProperty<&Self::_textUpdateState>::SetTextID)
        .Property("ButtonUpdateTextID", ElementProperty<&Self::_textButtonUpdate>::TextID,
                  ElementProperty<&Self::_textButtonUpdate>::SetTextID)
        .Handler("Initialize", &UpdatePanel::Initialize)
        .Handler("HandleUpdateCheckInit", &UpdatePanel::HandleUpdateCheckInit)
        .Handler("HandleUpdateCheckDone", &UpdatePanel::HandleUpdateCheckDone)
        .Handler("HandleUpdateProcessData", &UpdatePanel::HandleUpdateProcessData)
        .Handler("HandleUpdateOperationProgressed", &UpdatePanel::HandleUpdateOperationProgressed);
}

}
