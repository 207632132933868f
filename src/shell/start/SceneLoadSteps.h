#pragma once

#include "platform/scene/Component.h"
#include "shell/start/OptionModule.h"

#include <memory>

namespace orvanta {

namespace platform {
class SceneOperation;
}

struct SceneManagementLoadInfo;

using SceneLoadCallback = Callback<platform::Object*, std::shared_ptr<platform::SceneOperation>>;

/// Loads a scene in the background, by default without letting it take over.
class OptionModuleSceneLoad final : public OptionModule {
public:
    Event<std::shared_ptr<platform::SceneOperation>>& LoadDone() { return _loadDone; }

    static void Describe(platform::TypeBuilder<OptionModuleSceneLoad>& type);

private:
    void OnActivate() override;
    /// Hands the load on as it stands: the load itself runs on without the step.
    void OnInterrupted() override { HandOver(); }
    Routine Load();
    /// Gives the load to the steps that wait for it, and is done.
    void HandOver();

    int _iSceneIndex = 1;
    bool _bActivateSceneOnLoad = false;
    Event<std::shared_ptr<platform::SceneOperation>> _loadDone;
    std::shared_ptr<platform::SceneOperation> _loading;
};

/// Lets a loaded scene take over.
class OptionModuleSceneActivate final : public OptionModule {
public:
    void Initialize() override;
    void SetAsyncOperation(const std::shared_ptr<SceneManagementLoadInfo>& info);

    static void Describe(platform::TypeBuilder<OptionModuleSceneActivate>& type);

private:
    void OnActivate() override;
    /// Lets the scene take over all the same, as what comes after waits for that.
    void OnInterrupted() override;
    void HandleLoadDone(const std::shared_ptr<platform::SceneOperation>& load) {
        _asyncOperation = load;
    }
    Routine Activate();

    Ref<OptionModuleSceneLoad> _optionModuleSceneLoad;
    std::shared_ptr<platform::SceneOperation> _asyncOperation;
};

/// Loads a scene without the start-screen flow, and then destroys its own object. Letting the
/// scene take over is up to the callback.
class StartScreenSceneLoader final : public platform::Component {
public:
    void LoadScene(int buildIndex, const SceneLoadCallback& finished);
    float GetPercentMaxValue() const { return _fPercentageRescale; }
    /// Runs from 0 to GetPercentMaxValue.
    Event<platform::Object*, float>& OnLoadProgress() { return _onLoadProgress; }

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<StartScreenSceneLoader>& type);

private:
    static Routine Load(Ref<StartScreenSceneLoader> self, int buildIndex,
                        SceneLoadCallback finished);

    float _fPercentageRescale = 1;
    Event<platform::Object*, float> _onLoadProgress;
};

}
