#pragma once

#include "platform/base/Event.h"

#include <memory>

namespace orvanta {

struct UpdateCheckResponse;
struct UpdateProcessData;

enum class UpdateLogicSteo { Init = 0, Check = 1, Update = 2, RestartRequest = 3 };

enum class UpdateLogicResult {
    CheckInit = 0,
    CheckSuccess = 1,
    CheckFailed = 2,
    CheckNewApp = 3,
    CheckNoUpdate = 4,
    CheckAbort = 5,
    UpdateInit = 6,
    UpdateSuccess = 7,
    UpdateFail = 8,
    UpdateAbort = 9,
    RestartInit = 10,
    RestartCountdown = 11,
    RestartExecute = 12,
};

/// What the update flow reports after each step.
struct UpdateLogicStepResult {
    bool AutomaticMode = false;
    /// Set on the steps Check and Update respectively.
    std::shared_ptr<const UpdateCheckResponse> CheckResponse;
    std::shared_ptr<const UpdateProcessData> UpdateResponse;
    UpdateLogicSteo Step = UpdateLogicSteo::Init;
    UpdateLogicResult Result = UpdateLogicResult::CheckInit;
    /// Seconds left, on a tick of the countdown.
    int RestartCountdown = 0;
};

using UpdateLogicStepResultArgumentEvent = Event<const UpdateLogicStepResult&>;

}
