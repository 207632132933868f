#pragma once

#include "platform/base/Ref.h"
#include "shell/start/OptionModule.h"

#include <vector>

namespace orvanta {

namespace platform {
class Slider;
}

/// A step that follows the weighted progress of others, and is done when they all are.
class WeightedStep : public OptionModule {
public:
    static void Describe(platform::TypeBuilder<WeightedStep>& type);

protected:
    float TotalWeight() const;
    void NormaliseWeights();
    float WeightedProgress() const;
    void FinishWhenAllAreDone();

private:
    std::vector<WeightedOptionModuleProgress> _weightedModuleOptions;
};

class OptionModuleProgress final : public WeightedStep {
public:
    void Initialize() override;
    void Update() override;
};

/// Shows the progress on a slider while it is active.
class OptionModuleProgressBar final : public WeightedStep {
public:
    void Initialize() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<OptionModuleProgressBar>& type);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    Ref<platform::Slider> _uiSliderProgress;
};

}
