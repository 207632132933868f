#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class FairMode;
struct UpdateLogicStepResult;

/// Keeps the trade-fair mode from firing while an update checks, installs or counts down. A scene
/// load lifts only the last of these blocks, and that of a check that was asked for but has not
/// begun.
class UpdateFairModeBlock final : public platform::Component {
public:
    void HandleUpdateStep(const UpdateLogicStepResult& step);

    static void Describe(platform::TypeBuilder<UpdateFairModeBlock>& type);

private:
    Ref<FairMode> _fairMode;
    /// From the install's first step to its end, whatever a check does meanwhile.
    bool _installRunning = false;
};

}
