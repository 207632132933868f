#pragma once

#include "platform/scene/Component.h"
#include "update/install/UpdateProcessData.h"

namespace orvanta {

/// Splits a client's reports of a command into one event for each outcome.
class UpdateOperationDataArgumentEventWrapper final : public platform::Component {
public:
    void HandleUpdateOperationData(const UpdateCommand& command);

    static void Describe(platform::TypeBuilder<UpdateOperationDataArgumentEventWrapper>& type);

    UpdateOperationDataArgumentEvent ProgressStarted;
    UpdateOperationDataArgumentEvent ProgressDone;
    UpdateOperationDataArgumentEvent ProgressDoneSuccess;
    UpdateOperationDataArgumentEvent ProgressDoneFail;
    UpdateOperationDataArgumentEvent ProgressDoneAborted;
};

/// The same for an install. Having nothing to install counts as a success.
class UpdateProcessDataArgumentEventWrapper final : public platform::Component {
public:
    void HandleUpdateProcessData(const UpdateProcess& process);

    static void Describe(platform::TypeBuilder<UpdateProcessDataArgumentEventWrapper>& type);

    UpdateProcessDataArgumentEvent UpdateStarted;
    UpdateProcessDataArgumentEvent UpdateRunning;
    UpdateProcessDataArgumentEvent UpdateDone;
    UpdateProcessDataArgumentEvent UpdateDoneSuccess;
    UpdateProcessDataArgumentEvent UpdateDoneFail;
    UpdateProcessDataArgumentEvent UpdateDoneAborted;
};

}
