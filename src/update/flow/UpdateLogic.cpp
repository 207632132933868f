#include "update/flow/UpdateLogic.h"

#include "platform/scene/SceneObject.h"
#include "shell/FindOnce.h"
#include "shell/navigation/SceneStackInterface.h"
#include "update/check/UpdateCheckInterface.h"
#include "update/install/UpdateClients.h"

namespace orvanta {
namespace {

using enum UpdateLogicResult;

constexpr int kAutomaticCountdown = 3;
constexpr int kManualCountdown = 10;

UpdateLogicResult OutcomeOf(const UpdateCheckResponse& response) {
    if (response.ReturnCode < 0) {
        return CheckFailed;
    }
    if (response.Aborted) {
        return CheckAbort;
    }
    if (response.NewAppAvailable()) {
        return CheckNewApp;
    }
    return response.NewContentAvailable() ? CheckSuccess : CheckNoUpdate;
}

void PushStartEntry() {
    SceneStackInterface::LoadStartSceneStatic(true, false);
}

}

void UpdateLogic::Start(bool automatic) {
    _automaticMode = automatic;
    _stepDone.Raise({.AutomaticMode = automatic});
    if (_updateCheck) {
        _updateCheck->Check(true);
    }
}

void UpdateLogic::HandleCheckInit(const CheckResponse& response) {
    ReportCheck(CheckInit, response);
}

void UpdateLogic::HandleCheckDone(const CheckResponse& response) {
    // No fault: the check's interface replays the last response when it starts, and that is none
    // until a check has finished.
    if (!response) {
        return;
    }
    const UpdateLogicResult outcome = OutcomeOf(*response);
    ReportCheck(outcome, response);
    if (_automaticMode && outcome == CheckSuccess && _updateClient3) {
        _updateClient3->RequestUpdate();
    }
}

void UpdateLogic::HandleUpdateProcessInit(const UpdateProcess& process) {
    ReportUpdate(UpdateInit, process);
}

void UpdateLogic::HandleUpdateProcessDoneSuccess(const UpdateProcess& process) {
    ReportUpdate(UpdateSuccess, process);
    if (!Owner().IsActiveInHierarchy()) {
        return DoRestart();
    }
    _countdown.Stop();
    _restartPending = true;
    _countdown = StartRoutine(CountDown(_automaticMode ? kAutomaticCountdown : kManualCountdown));
}

void UpdateLogic::HandleUpdateProcessDoneFail(const UpdateProcess& process) {
    ReportUpdate(UpdateFail, process);
}

void UpdateLogic::HandleUpdateProcessAbort(const UpdateProcess& process) {
    ReportUpdate(UpdateAbort, process);
}

void UpdateLogic::CancelRestart() {
    _restartPending = false;
    _countdown.Stop();
}

void UpdateLogic::DoRestart() {
    CancelRestart();
    ReportRestart(RestartExecute);
    PushStartEntry();
}

void UpdateLogic::Deactivated() {
    if (_restartPending && !Owner().IsActiveInHierarchy()) {
        DoRestart();
    }
}

Routine UpdateLogic::CountDown(int seconds) {
    // One record for the whole countdown, changed in place, so that a listener that keeps it sees
    // it count down.
    UpdateLogicStepResult record{_automaticMode, nullptr, nullptr, UpdateLogicSteo::RestartRequest,
                                 RestartInit};
    _stepDone.Raise(record);
    for (; seconds >= 0; --seconds) {
        record.Result = RestartCountdown;
        record.RestartCountdown = seconds;
        _stepDone.Raise(record);
        co_await Seconds(1);
    }
    record.Result = RestartExecute;
    _stepDone.Raise(record);
    co_await NextFrame();
    _restartPending = false;
    PushStartEntry();
}

void UpdateLogic::ReportCheck(UpdateLogicResult result, const CheckResponse& response) {
    _stepDone.Raise({_automaticMode, response, nullptr, UpdateLogicSteo::Check, result});
}

void UpdateLogic::ReportUpdate(UpdateLogicResult result, const UpdateProcess& process) {
    _stepDone.Raise({_automaticMode, nullptr, process, UpdateLogicSteo::Update, result});
}

void UpdateLogic::ReportRestart(UpdateLogicResult result, int secondsLeft) {
    _stepDone.Raise(
        {_automaticMode, nullptr, nullptr, UpdateLogicSteo::RestartRequest, result, secondsLeft});
}

void UpdateLogic::Describe(platform::TypeBuilder<UpdateLogic>& type) {
    type.Field("_updateCheck", &UpdateLogic::_updateCheck)
        .Field("_updateClient3", &UpdateLogic::_updateClient3)
        .Field("_stepDone", &UpdateLogic::_stepDone)
        .Property("AutomaticMode", &UpdateLogic::AutomaticMode)
        .Handler("StartProcess", &UpdateLogic::StartProcess)
        .Handler("StartProcessAutomatic", &UpdateLogic::StartProcessAutomatic)
        .Handler("StartProcessKeepAutomatic", &UpdateLogic::StartProcessKeepAutomatic)
        .Handler("HandleCheckInit", &UpdateLogic::HandleCheckInit)
        .Handler("HandleCheckDone", &UpdateLogic::HandleCheckDone)
        .Handler("HandleUpdateProcessInit", &UpdateLogic::HandleUpdateProcessInit)
        .Handler("HandleUpdateProcessDoneSuccess", &UpdateLogic::HandleUpdateProcessDoneSuccess)
        .Handler("HandleUpdateProcessDoneFail", &UpdateLogic::HandleUpdateProcessDoneFail)
        .Handler("HandleUpdateProcessAbort", &UpdateLogic::HandleUpdateProcessAbort)
        .Handler("CancelRestart", &UpdateLogic::CancelRestart)
        .Handler("DoRestart", &UpdateLogic::DoRestart);
}

UpdateLogic* UpdateLogicInterface::UpdateLogic() {
    return FindOnce(_updateLogic);
}

void UpdateLogicInterface::StartProcess() {
    if (auto* flow = UpdateLogic()) {
        flow->StartProcess();
    }
}

void UpdateLogicInterface::StartProcessAutomatic() {
    if (auto* flow = UpdateLogic()) {
        flow->StartProcessAutomatic();
    }
}

void UpdateLogicInterface::Describe(platform::TypeBuilder<UpdateLogicInterface>& type) {
    type.Field("_updateLogic", &UpdateLogicInterface::_updateLogic)
        .Handler("StartProcess", &UpdateLogicInterface::StartProcess)
        .Handler("StartProcessAutomatic", &UpdateLogicInterface::StartProcessAutomatic);
}

}
