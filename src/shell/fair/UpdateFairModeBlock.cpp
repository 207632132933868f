#include "shell/fair/UpdateFairModeBlock.h"

#include "platform/reflect/TypeBuilder.h"
#include "shell/UpdateLogicStepResult.h"
#include "shell/fair/FairMode.h"

namespace orvanta {

void UpdateFairModeBlock::HandleUpdateStep(const UpdateLogicStepResult& step) {
    using enum UpdateLogicResult;
    if (!_fairMode) {
        return;
    }
    const bool starting = step.Result == CheckInit || step.Result == UpdateInit;
    const bool restarting = step.Result == RestartInit || step.Result == RestartCountdown ||
                            step.Result == RestartExecute;
    // A check asked for while an install runs reports its end before the install does. A restart
    // comes only after an install has ended.
    if (step.Step == UpdateLogicSteo::Update || restarting) {
        _installRunning = step.Result == UpdateInit;
    }
    // Only a check or an install that has begun is sure to report its end. The flow's own first
    // step comes before it knows whether the check will run at all.
    _fairMode->SetUpdateRunning(_installRunning ||
                                (starting && step.Step != UpdateLogicSteo::Init));
    _fairMode->SetCanTrigger(!_installRunning && !starting && !restarting);
}

void UpdateFairModeBlock::Describe(platform::TypeBuilder<UpdateFairModeBlock>& type) {
    type.Field("_fairMode", &UpdateFairModeBlock::_fairMode)
        .Handler("HandleUpdateStep", &UpdateFairModeBlock::HandleUpdateStep);
}

}
