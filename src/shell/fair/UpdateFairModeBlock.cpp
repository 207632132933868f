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
    const bool running = step.Result == CheckInit || step.Result == UpdateInit;
    const bool restarting = step.Result == RestartInit || step.Result == RestartCountdown ||
                            step.Result == RestartExecute;
    _fairMode->SetUpdateRunning(running);
    _fairMode->SetCanTrigger(!running && !restarting);
}

void UpdateFairModeBlock::Describe(platform::TypeBuilder<UpdateFairModeBlock>& type) {
    type.Field("_fairMode", &UpdateFairModeBlock::_fairMode)
        .Handler("HandleUpdateStep", &UpdateFairModeBlock::HandleUpdateStep);
}

}
