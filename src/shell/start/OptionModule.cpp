/*
 * Runs one step through two setters that raise their events only when a value changes: one for the
 * active state, one for the progress. Reaching a progress of 1 raises Done and then switches the
 * step off. A step that cannot run is ended through OnInterrupted, which by default takes the same
 * way out.
 */
#include "shell/start/OptionModule.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <utility>

namespace orvanta {

void OptionModule::SetIsActiveBool(bool value) {
    const BoolEnum state = BoolEnumHelper::Parse(value);
    // The new state is stored before any call goes out, so a handler that sets the same value
    // again stops here.
    if (std::exchange(_isActive, state) == state) {
        return;
    }
    Owner().SetActive(value);
    SetEnabled(value);
    if (value) {
        OnActivate();
    } else {
        OnDeactivate();
    }
    _activeChanged.Raise(value);
    // Under an inactive parent a step cannot work, and nothing tells it when the parent comes on.
    if (value) {
        EndWorkThatCannotRun();
    }
}

void OptionModule::Deactivated() {
    EndWorkThatCannotRun();
}

void OptionModule::EndWorkThatCannotRun() {
    // An ordinary deactivation stores its state before it switches the object off, so it fails the
    // first test and is not taken for an interruption.
    if (IsActiveBool() && !IsDone() && !Owner().IsActiveInHierarchy()) {
        OnInterrupted();
    }
}

void OptionModule::SetProgress(float value) {
    constexpr float kPercent = 100;
    if (std::exchange(_progress, value) == value) {
        return;
    }
    _progressChanged.Raise(value);
    // A progress of 0.25 goes out as 25 here.
    _progress100Changed.Raise(value * kPercent);
    if (IsDone()) {
        // Done goes out while this step is still active, so the steps that wait for it can start
        // before it goes off.
        _done.Raise();
        SetIsActiveBool(false);
    }
}

void OptionModule::WeightedOptionModuleProgress::Describe(
    platform::TypeBuilder<WeightedOptionModuleProgress>& type) {
    type.Field("_optionModule", &WeightedOptionModuleProgress::_optionModule)
        .Field("_fWeight", &WeightedOptionModuleProgress::_fWeight);
}

void OptionModule::Describe(platform::TypeBuilder<OptionModule>& type) {
    type.Field("Initialized", &OptionModule::_initialized)
        .Field("ActiveChanged", &OptionModule::_activeChanged)
        .Field("Done", &OptionModule::_done)
        .Field("ProgressChanged", &OptionModule::_progressChanged)
        .Field("Progress100Changed", &OptionModule::_progress100Changed)
        .Property("IsActiveBool", &OptionModule::IsActiveBool, &OptionModule::SetIsActiveBool)
        .Property("Progress", &OptionModule::Progress, &OptionModule::SetProgress)
        .Property("IsDone", &OptionModule::IsDone)
        .Handler("Initialize", &OptionModule::Initialize);
}

}
