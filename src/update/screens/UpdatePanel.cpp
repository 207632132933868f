#include "update/screens/UpdatePanel.h"

#include "update/screens/ScreenElements.h"

namespace orvanta {
namespace {

const char* StateOf(const UpdateCheckResponse& response) {
    if (!response.Succeeded()) {
        return response.ReturnCode < 0 ? "UPDATE_STATE_CHECKDONEERROR" : "UPDATE_STATE_CHECK_ABORT";
    }
    if (response.NewAppAvailable()) {
        return "UPDATE_STATE_NEWVERSION_ANDROID";
    }
    return response.NewContentAvailable() ? "UPDATE_STATE_UPDATE_AVAILABLE" : "UPDATE_STATE_NOUPDATE_AVAILABLE";
}

}

void UpdatePanel::Initialize() {
    SetUsable(_buttonUpdateCheck, true);
    SetUsable(_buttonUpdate, false);
    SetTextID(_textButtonUpdate, "UPDATE_UPDATE");
    SetTextID(_textUpdateState, "UPDATE_STATE_INIT");
    SetShown(_goWorkingIndicator, false);
    SetShown(_goProgressBar, false);
    SetShown(_goProcessStatus, false);
}

void UpdatePanel::HandleUpdateCheckInit() {
    SetUsable(_buttonUpdateCheck, false);
    SetUsable(_buttonUpdate, false);
    SetTextID(_textUpdateState, "UPDATE_STATE_CHECK");
    SetShown(_goWorkingIndicator, true);
}

void UpdatePanel::HandleUpdateCheckDone(const CheckResponse& response) {
    SetUsable(_buttonUpdateCheck, true);
    SetShown(_goWorkingIndicator, false);
    if (response) {
        SetUsable(_buttonUpdate, response->Succeeded() && !response->NewAppAvailable() && response->NewContentAvailable());
        SetTextID(_textUpdateState, StateOf(*response));
        SetTextID(_textButtonUpdate, "UPDATE_UPDATE");
    }
}

void UpdatePanel::HandleUpdateProcessData(const UpdateProcess& process) {
    if (!process) {
        return;
    }
    const bool done = process->State == UpdateProcessState::Done;
    SetTextID(_textButtonUpdate, done ? "UPDATE_UPDATE" : "UPDATE_ABORT");
    SetShown(_goWorkingIndicator, !done);
    if (process->Abort) {
        SetTextID(_textUpdateState, done ? "UPDATE_STATE_ABORT" : "UPDATE_STATE_ABORTING");
        SetUsable(_buttonUpdate, done);
    } else if (done) {
        const bool failed = process->ReturnCode < 0;
        SetTextID(_textUpdateState, failed ? "UPDATE_STATE_DONE_FAIL" : "UPDATE_STATE_DONE_SUCCESS");
        SetUsable(_buttonUpdate, failed);
    }
}

void UpdatePanel::HandleUpdateOperationProgressed(const UpdateCommand& command) {
    using enum UpdateOperationCommand;
    if (!command) {
        return;
    }
    const bool isDownload = command->Command == Acquire;
    if (command->Progress == 0) {
        SetShown(_goProcessStatus, isDownload);
        if (command->Command != Wait) {
            const char* onDisk = command->Command == Move ? "UPDATE_STATE_MOVE" : "UPDATE_STATE_DELETE";
            SetTextID(_textUpdateState, isDownload ? "UPDATE_STATE_DOWNLOAD" : onDisk);
        }
    } else if (command->Progress == UpdateOperationData::kFinished) {
        SetShown(_goProcessStatus, false);
    }
    if (isDownload) {
        SetPlainText(_textUpdateOperationProcess, command->Source.substr(command->Source.rfind('/') + 1));
    }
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
.Handler("Initialize", &UpdatePanel::Initialize)
.Handler("HandleUpdateCheckInit", &UpdatePanel::HandleUpdateCheckInit)
.Handler("HandleUpdateCheckDone", &UpdatePanel::HandleUpdateCheckDone)
.Handler("HandleUpdateProcessData", &UpdatePanel::HandleUpdateProcessData)
.Handler("HandleUpdateOperationProgressed", &UpdatePanel::HandleUpdateOperationProgressed)
;}

}
