/*
 * Links the steps by their events: an entry listens for Done on each of its requirements and
 * activates its step when they are all done. Initialize goes through the entries three times, to
 * subscribe, to initialise the steps and to start those that wait for nothing. After that the
 * steps set each other going, and Removed takes the subscriptions back.
 */
#include "shell/start/StartScreenFlow.h"

#include "core/values/BoolEnum.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {

void OptionModuleFlow::Register(platform::Object* owner) const {
    for (orvanta::OptionModule* requirement : _optionModuleActivationRequirements) {
        if (requirement) {
            // The handler holds a copy of the entry, because the entries that Initialize works on
            // are gone when it returns.
            requirement->Done().Add(owner, [entry = *this] { entry.HandleOptionDone(); });
        } else {
            Log::Error("[OptionModuleFlow.Initialize] OptionModule not set at {}",
                       _optionModule ? _optionModule->Owner().Name() : "");
        }
    }
}

void OptionModuleFlow::Destroy(const platform::Object* owner) const {
    for (orvanta::OptionModule* requirement : _optionModuleActivationRequirements) {
        if (requirement) {
            // The entries share one owner, so at a requirement that several of them wait for, the
            // first call already removes the subscriptions of all.
            requirement->Done().RemoveAll(owner);
        }
    }
}

void OptionModuleFlow::Initialize() const {
    if (_optionModule) {
        _optionModule->Initialize();
    }
}

void OptionModuleFlow::HandleOptionDone() const {
    const auto isDone = [](const orvanta::OptionModule* step) { return !step || step->IsDone(); };
    if (_optionModule) {
        // With two requirements, the Done of the first sets the step to inactive and that of the
        // second activates it. A missing requirement counts as done, so it cannot block the step.
        _optionModule->SetIsActiveBool(
            std::ranges::all_of(_optionModuleActivationRequirements, isDone));
    }
}

void StartScreenFlow::Initialize() {
    std::vector<OptionModuleFlow> entries;
    for (const auto& entry : _flow) {
        if (entry) {
            entries.emplace_back(*entry).Register(this);
        } else {
            Log::Warning("[StartScreenFlow.Start] OptionModuleFlow not set");
        }
    }
    // The subscriptions all stand by now, so a step that gets done while it is initialised is
    // heard.
    for (const OptionModuleFlow& entry : entries) {
        entry.Initialize();
    }
    for (const OptionModuleFlow& entry : entries) {
        OptionModule* step = entry.OptionModule();
        // Starting one step can finish it at once and so activate a later entry's step within this
        // loop. The test for Unset keeps the loop from switching that step off again.
        if (step && step->IsActive() == BoolEnum::Unset) {
            // Steps with requirements are set to false expressly, which switches their objects off
            // until their turn.
            step->SetIsActiveBool(entry.OptionModuleActivationRequirements().empty() &&
                                  !step->IsDone());
        }
    }
}

void StartScreenFlow::FirstUpdate() {
    if (_initializeOnStart) {
        Initialize();
    }
}

void StartScreenFlow::Removed() {
    for (const auto& entry : _flow) {
        if (entry) {
            entry->Destroy(this);
        }
    }
}

void OptionModuleFlow::Describe(platform::TypeBuilder<OptionModuleFlow>& type) {
    type.Field("_optionModule", &OptionModuleFlow::_optionModule)
        .Field("_optionModuleActivationRequirements",
               &OptionModuleFlow::_optionModuleActivationRequirements);
}

void StartScreenFlow::Describe(platform::TypeBuilder<StartScreenFlow>& type) {
    type.Field("_initializeOnStart", &StartScreenFlow::_initializeOnStart)
        .Field("_flow", &StartScreenFlow::_flow)
        .Property("InitializeOnStart", &StartScreenFlow::InitializeOnStart,
                  &StartScreenFlow::SetInitializeOnStart)
        .Handler("Initialize", &StartScreenFlow::Initialize);
}

}
