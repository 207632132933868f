#include "update/install/UpdateEventWrappers.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void UpdateOperationDataArgumentEventWrapper::HandleUpdateOperationData(
    const UpdateCommand& command) {
    if (command && command->Progress == 0) {
        ProgressStarted.Raise(command);
    } else if (command && command->Progress == UpdateOperationData::kFinished) {
        ProgressDone.Raise(command);
        const auto& outcome = command->ReturnCode == 0 ? ProgressDoneSuccess : ProgressDoneFail;
        (command->Abort ? ProgressDoneAborted : outcome).Raise(command);
    }
}

void UpdateOperationDataArgumentEventWrapper::Describe(
    platform::TypeBuilder<UpdateOperationDataArgumentEventWrapper>& type) {
    using Self = UpdateOperationDataArgumentEventWrapper;
    type.Field("ProgressStarted", &Self::ProgressStarted)
        .Field("ProgressDone", &Self::ProgressDone)
        .Field("ProgressDoneSuccess", &Self::ProgressDoneSuccess)
        .Field("ProgressDoneFail", &Self::ProgressDoneFail)
        .Field("ProgressDoneAborted", &Self::ProgressDoneAborted)
        .Handler("HandleUpdateOperationData", &Self::HandleUpdateOperationData);
}

void UpdateProcessDataArgumentEventWrapper::HandleUpdateProcessData(const UpdateProcess& process) {
    if (!process) {
        return;
    }
    if (process->State != UpdateProcessState::Done) {
        return (process->State == UpdateProcessState::Started ? UpdateStarted : UpdateRunning)
            .Raise(process);
    }
    UpdateDone.Raise(process);
    const auto& outcome = process->ReturnCode >= 0 ? UpdateDoneSuccess : UpdateDoneFail;
    (process->Abort ? UpdateDoneAborted : outcome).Raise(process);
}

void UpdateProcessDataArgumentEventWrapper::Describe(
    platform::TypeBuilder<UpdateProcessDataArgumentEventWrapper>& type) {
    using Self = UpdateProcessDataArgumentEventWrapper;
    type.Field("UpdateStarted", &Self::UpdateStarted)
        .Field("UpdateRunning", &Self::UpdateRunning)
        .Field("UpdateDone", &Self::UpdateDone)
        .Field("UpdateDoneSuccess", &Self::UpdateDoneSuccess)
        .Field("UpdateDoneFail", &Self::UpdateDoneFail)
        .Field("UpdateDoneAborted", &Self::UpdateDoneAborted)
        .Handler("HandleUpdateProcessData", &Self::HandleUpdateProcessData);
}

}
