#include "shell/start/SceneLoadSteps.h"

#include "core/components/RoutineHelper.h"
#include "core/components/SceneManagementLoadInfo.h"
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

void OptionModuleSceneLoad::OnActivate() {
    RoutineHelper::StartRoutine(this, Load(), true);
}

Routine OptionModuleSceneLoad::Load() {
    const auto load = BeginLoad(_iSceneIndex, _bActivateSceneOnLoad);
    while (load && load->Progress() < (_bActivateSceneOnLoad ? 1 : kHeld)) {
        SetProgress(load->Progress());
        co_await NextFrame();
    }
    co_await NextFrame();
    _loadDone.Raise(load);
    Finish();
}

void OptionModuleSceneActivate::Initialize() {
    if (_optionModuleSceneLoad) {
        _optionModuleSceneLoad->LoadDone().AddOnce(this,
                                                   &OptionModuleSceneActivate::HandleLoadDone);
    }
}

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
        co_await Until([&] { return load->IsDone(); });
    }
    Finish();
}

void StartScreenSceneLoader::LoadScene(int buildIndex, const SceneLoadCallback& finished) {
    RoutineHelper::StartRoutine(this, Load(buildIndex, finished), true);
}

void StartScreenSceneLoader::FirstUpdate() {
    Owner().KeepAcrossSceneLoads();
    SetEnabled(false);
}

Routine StartScreenSceneLoader::Load(int buildIndex, SceneLoadCallback finished) {
    const auto load = BeginLoad(buildIndex, false);
    while (load && load->Progress() < kHeld) {
        _onLoadProgress.Raise(this, load->Progress() / kHeld * _fPercentageRescale);
        co_await NextFrame();
    }
    co_await NextFrame();
    finished(nullptr, load);
    platform::Destroy(&Owner());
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
