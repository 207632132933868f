/*
 * Loads scenes in the background and controls when a loaded scene may take over. The load step
 * begins a load, reports its progress and passes the operation on through LoadDone. The activating
 * step subscribes in Initialize, keeps the operation until its own turn, then permits the
 * activation and waits for its end. The loader works without the flow: its routine runs on the
 * lifecycle hub and hands the held operation to a callback.
 */
#include "shell/start/SceneLoadSteps.h"

#include "core/components/RoutineHelper.h"
#include "core/components/SceneManagementLoadInfo.h"
#include "core/lifecycle/HelperComponent.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

#include <utility>

namespace orvanta {

namespace {

constexpr float kHeld = platform::SceneOperation::kHeldProgress;

/// Null when there is no such scene, which has then been logged.
std::shared_ptr<platform::SceneOperation> BeginLoad(int buildIndex, bool activate) {
    auto load = platform::Scenes::LoadAsync(buildIndex);
    if (load) {
        load->SetAllowSceneActivation(activate);
    }
    return load;
}

}

// The load begins here, so that a step that cannot follow it still has it to hand over.
void OptionModuleSceneLoad::OnActivate() {
    _loading = BeginLoad(_iSceneIndex, _bActivateSceneOnLoad);
    RoutineHelper::StartRoutine(this, Load(), true);
}

Routine OptionModuleSceneLoad::Load() {
    // The copy keeps the operation alive for this routine even when OnInterrupted has emptied the
    // field.
    const auto load = _loading;
    // A load that may not activate is followed only as far as kHeld, as it goes no further without
    // permission. With no load the loop is skipped, and the step still finishes, handing over
    // null.
    while (load && load->Progress() < (_bActivateSceneOnLoad ? 1 : kHeld)) {
        SetProgress(load->Progress());
        co_await NextFrame();
    }
    co_await NextFrame();
    HandOver();
}

void OptionModuleSceneLoad::HandOver() {
    // LoadDone must come before Finish: Finish raises Done, which can start the activating step,
    // and that step needs the operation by then.
    _loadDone.Raise(std::exchange(_loading, nullptr));
    Finish();
}

void OptionModuleSceneActivate::Initialize() {
    if (_optionModuleSceneLoad) {
        // The subscription has to stand before the load step hands over. StartScreenFlow sees to
        // that by initialising its steps before it starts those without requirements.
        _optionModuleSceneLoad->LoadDone().AddOnce(this,
                                                   &OptionModuleSceneActivate::HandleLoadDone);
    }
}

// Another way in for the operation besides LoadDone, registered as a handler. A null info leaves
// the stored operation in place.
void OptionModuleSceneActivate::SetAsyncOperation(
    const std::shared_ptr<SceneManagementLoadInfo>& info) {
    if (info) {
        _asyncOperation = info->Op;
    }
}

void OptionModuleSceneActivate::OnActivate() {
    RoutineHelper::StartRoutine(this, Activate(), true);
}

Routine OptionModuleSceneActivate::Activate() {
    if (const auto load = std::exchange(_asyncOperation, nullptr)) {
        load->SetAllowSceneActivation(true);
        // The lambda may hold load by reference, because the coroutine's frame keeps it for the
        // whole wait.
        co_await Until([&] { return load->IsDone(); });
    }
    Finish();
}

void OptionModuleSceneActivate::OnInterrupted() {
    // The field is empty when Activate has already taken the operation and given the permission;
    // then only Finish is left to do. It is still filled when Activate could not run.
    if (const auto load = std::exchange(_asyncOperation, nullptr)) {
        load->SetAllowSceneActivation(true);
    }
    Finish();
}

// The load runs on the lifecycle hub, so that nothing done to the loader's object cuts it short
// and the callback is always called. The loader itself is disabled, and would see nothing of its
// object being switched off.
void StartScreenSceneLoader::LoadScene(int buildIndex, const SceneLoadCallback& finished) {
    Owner().SetActive(true);
    if (HelperComponent* hub = HelperComponent::Instance()) {
        hub->StartRoutine(Load(this, buildIndex, finished));
    }
}

void StartScreenSceneLoader::FirstUpdate() {
    Owner().KeepAcrossSceneLoads();
    SetEnabled(false);
}

// Static, with the loader held in a Ref, because the routine can outlive the loader: self is
// tested again after each wait. The callback is taken by value, as a reference would dangle once
// LoadScene has returned.
Routine StartScreenSceneLoader::Load(Ref<StartScreenSceneLoader> self, int buildIndex,
                                     SceneLoadCallback finished) {
    const auto load = BeginLoad(buildIndex, false);
    while (load && load->Progress() < kHeld) {
        if (self) {
            // Progress is measured against kHeld, the point where this load is held. Halfway
            // there, with a rescale of 0.5, the event carries 0.25.
            self->_onLoadProgress.Raise(self, load->Progress() / kHeld * self->_fPercentageRescale);
        }
        co_await NextFrame();
    }
    co_await NextFrame();
    // The callback runs before the loader's object is destroyed, and gets a null operation when
    // there is no such scene.
    finished(nullptr, load);
    if (self) {
        platform::Destroy(&self->Owner());
    }
}

void OptionModuleSceneLoad::Describe(platform::TypeBuilder<OptionModuleSceneLoad>& type) {
    type.Base<OptionModule>()
        .Field("_iSceneIndex", &OptionModuleSceneLoad::_iSceneIndex)
        .Field("_bActivateSceneOnLoad", &OptionModuleSceneLoad::_bActivateSceneOnLoad);
}

void OptionModuleSceneActivate::Describe(platform::TypeBuilder<OptionModuleSceneActivate>& type) {
    type.Base<OptionModule>()
        .Field("_optionModuleSceneLoad", &OptionModuleSceneActivate::_optionModuleSceneLoad)
        .Handler("SetAsyncOperation", &OptionModuleSceneActivate::SetAsyncOperation);
}

void StartScreenSceneLoader::Describe(platform::TypeBuilder<StartScreenSceneLoader>& type) {
    type.Field("_fPercentageRescale", &StartScreenSceneLoader::_fPercentageRescale);
}

}
