/*
 * Combines the progress of several steps by weight, either into the progress of a step of its own
 * or into the value of a slider. Initialize divides the weights by their sum. Update then reads
 * the followed steps afresh and finishes once they are all done.
 */
#include "shell/start/ProgressSteps.h"

#include "content_framework/Elements.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/controls/Slider.h"

#include <algorithm>

namespace orvanta {

float WeightedStep::TotalWeight() const {
    float sum = 0;
    for (const auto& step : _weightedModuleOptions) {
        sum += step.Weight();
    }
    return sum;
}

void WeightedStep::NormaliseWeights() {
    // The sum is taken once before the loop, as each SetWeight changes what TotalWeight would
    // return. Weights of 1 and 3 become 0.25 and 0.75.
    const float sum = TotalWeight();
    for (auto& step : _weightedModuleOptions) {
        step.SetWeight(step.Weight() / sum);
    }
}

float WeightedStep::WeightedProgress() const {
    float sum = 0;
    for (const auto& step : _weightedModuleOptions) {
        sum += step.WeightedProgress();
    }
    return sum;
}

void WeightedStep::FinishWhenAllAreDone() {
    const auto isDone = [](const auto& step) {
        return !step.OptionModule() || step.OptionModule()->IsDone();
    };
    // The end is read from the steps themselves, because a sum of rounded fractions can stay just
    // below 1. An empty list passes the test, so a step with nothing to follow finishes on its
    // first Update.
    if (!IsDone() && std::ranges::all_of(_weightedModuleOptions, isDone)) {
        Finish();
    }
}

void OptionModuleProgress::Initialize() {
    if (TotalWeight() != 0) {
        NormaliseWeights();
    }
}

void OptionModuleProgress::Update() {
    SetProgress(WeightedProgress());
    FinishWhenAllAreDone();
}

void OptionModuleProgressBar::Initialize() {
    Elements::SetActive(_uiSliderProgress, false);
    NormaliseWeights();
}

void OptionModuleProgressBar::Update() {
    if (_uiSliderProgress) {
        // Only the slider moves here; the step's own progress stays as it is until Finish sets it
        // to 1.
        _uiSliderProgress->SetValue(WeightedProgress());
    }
    FinishWhenAllAreDone();
}

void OptionModuleProgressBar::OnActivate() {
    Elements::SetActive(_uiSliderProgress, true);
}

void OptionModuleProgressBar::OnDeactivate() {
    Elements::SetActive(_uiSliderProgress, false);
}

void WeightedStep::Describe(platform::TypeBuilder<WeightedStep>& type) {
    type.Base<OptionModule>().Field("_weightedModuleOptions",
                                    &WeightedStep::_weightedModuleOptions);
}

void OptionModuleProgressBar::Describe(platform::TypeBuilder<OptionModuleProgressBar>& type) {
    type.Base<WeightedStep>().Field("_uiSliderProgress",
                                    &OptionModuleProgressBar::_uiSliderProgress);
}

}
