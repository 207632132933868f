#pragma once

#include "platform/scene/Component.h"
#include "shell/UpdateLogicStepResult.h"
#include "update/check/UpdateCheckResponse.h"
#include "update/install/UpdateProcessData.h"

namespace orvanta {

class UpdateCheckInterface;
class UpdateClient3;

/// The update flow: check, install, and a countdown to the restart, which is a push of the start
/// chapter. An automatic run installs without asking.
class UpdateLogic final : public platform::Component {
public:
    void StartProcess() { Start(false); }
    void StartProcessAutomatic() { Start(true); }
    void StartProcessKeepAutomatic() { Start(_automaticMode); }
    bool AutomaticMode() const { return _automaticMode; }

    void HandleCheckInit(const CheckResponse& response);
    void HandleCheckDone(const CheckResponse& response);
    void HandleUpdateProcessInit(const UpdateProcess& process);
    void HandleUpdateProcessDoneSuccess(const UpdateProcess& process);
    void HandleUpdateProcessDoneFail(const UpdateProcess& process);
    void HandleUpdateProcessAbort(const UpdateProcess& process);

    void CancelRestart();
    void DoRestart();

    /// The countdown ends with its object, so the restart comes at once, as it does when the
    /// install ends while the flow is switched off.
    void Deactivated() override;

    UpdateLogicStepResultArgumentEvent& StepDone() { return _stepDone; }

    static void Describe(platform::TypeBuilder<UpdateLogic>& type);

private:
    void Start(bool automatic);
    Routine CountDown(int seconds);
    void ReportCheck(UpdateLogicResult result, const CheckResponse& response);
    void ReportUpdate(UpdateLogicResult result, const UpdateProcess& process);
    void ReportRestart(UpdateLogicResult result, int secondsLeft = 0);

    Ref<UpdateCheckInterface> _updateCheck;
    Ref<UpdateClient3> _updateClient3;
    UpdateLogicStepResultArgumentEvent _stepDone;
    bool _automaticMode = false;
    RoutineHandle _countdown;
    /// From the countdown's start until the restart or its cancelling.
    bool _restartPending = false;
};

/// Starts the flow from a scene that does not hold it.
class UpdateLogicInterface final : public platform::Component {
public:
    /// Looked up among the loaded scenes when none is set.
    orvanta::UpdateLogic* UpdateLogic();
    void StartProcess();
    void StartProcessAutomatic();

    static void Describe(platform::TypeBuilder<UpdateLogicInterface>& type);

private:
    Ref<orvanta::UpdateLogic> _updateLogic;
};

}
