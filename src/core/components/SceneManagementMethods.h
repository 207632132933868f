#pragma once

#include "core/components/SceneManagementLoadInfo.h"
#include "platform/scene/RoutineScheduler.h"

namespace orvanta {

/// Lets wiring load and unload scenes, and reports how that goes. It follows one asynchronous load
/// and one unload at a time; a newer request takes over, and the older goes on unreported. A load
/// goes on when the object is switched off, and so do its reports, until the component is removed.
class SceneManagementMethods final : public platform::Component {
public:
    using LoadInfo = std::shared_ptr<SceneManagementLoadInfo>;

    SceneManagementLoadSyncInfoArgumentEvent& SceneLoadSync() { return _sceneLoadSync; }
    /// A frame after SceneLoadSync.
    SceneManagementLoadSyncInfoArgumentEvent& SceneLoadSyncInstantiated() {
        return _sceneLoadSyncInstantiated;
    }
    SceneManagementLoadInfoArgumentEvent& OnSceneLoadAsync() { return _onSceneLoadAsync; }
    /// A listener may hold the activation back; the end then comes at a progress of 0.9.
    SceneManagementLoadInfoArgumentEvent& OnSceneLoadAsyncBegin() { return _onSceneLoadAsyncBegin; }
    SceneManagementLoadInfoArgumentEvent& OnSceneLoadAsyncEnd() { return _onSceneLoadAsyncEnd; }
    SceneManagementLoadInfoArgumentEvent& OnSceneUnloadAsync() { return _onSceneUnloadAsync; }
    SceneManagementLoadInfoArgumentEvent& OnSceneUnloadAsyncBegin() {
        return _onSceneUnloadAsyncBegin;
    }
    SceneManagementLoadInfoArgumentEvent& OnSceneUnloadAsyncEnd() { return _onSceneUnloadAsyncEnd; }

    void LoadSceneSingle(int index) { Load({}, index, Mode::Single); }
    void LoadSceneSingle(const std::string& name) { Load(name, kNoIndex, Mode::Single); }
    void LoadSceneAdditive(int index) { Load({}, index, Mode::Additive); }
    void LoadSceneAdditive(const std::string& name) { Load(name, kNoIndex, Mode::Additive); }
    void LoadSceneAsyncSingle(int index) { LoadAsync({}, index, Mode::Single); }
    void LoadSceneAsyncSingle(const std::string& name) { LoadAsync(name, kNoIndex, Mode::Single); }
    void LoadSceneAsyncAdditive(int index) { LoadAsync({}, index, Mode::Additive); }
    void LoadSceneAsyncAdditive(const std::string& name) {
        LoadAsync(name, kNoIndex, Mode::Additive);
    }
    void UnloadSceneAsync(int index) { UnloadAsync({}, index); }
    void UnloadSceneAsync(const std::string& name) { UnloadAsync(name, kNoIndex); }

    static void EnableAsyncOperationSceneActivation(const LoadInfo& info) {
        SetAsyncOperationSceneActivation(info, true);
    }
    static void DisableAsyncOperationSceneActivation(const LoadInfo& info) {
        SetAsyncOperationSceneActivation(info, false);
    }
    static void SetAsyncOperationSceneActivation(const LoadInfo& info, bool allow);

    static void Describe(platform::TypeBuilder<SceneManagementMethods>& type);

private:
    using Mode = platform::LoadSceneMode;

    static constexpr int kNoIndex = -1;

    void Load(const OptionalText& name, int index, Mode mode);
    void LoadAsync(const OptionalText& name, int index, Mode mode);
    void UnloadAsync(const OptionalText& name, int index);
    Routine WaitForSceneLoadInstantiatedRoutine(std::shared_ptr<SceneManagementLoadSyncInfo> info,
                                                std::shared_ptr<const platform::WiredOrigin> asked);

    SceneManagementLoadSyncInfoArgumentEvent _sceneLoadSync;
    SceneManagementLoadSyncInfoArgumentEvent _sceneLoadSyncInstantiated;
    SceneManagementLoadInfoArgumentEvent _onSceneLoadAsync;
    SceneManagementLoadInfoArgumentEvent _onSceneLoadAsyncBegin;
    SceneManagementLoadInfoArgumentEvent _onSceneLoadAsyncEnd;
    SceneManagementLoadInfoArgumentEvent _onSceneUnloadAsync;
    SceneManagementLoadInfoArgumentEvent _onSceneUnloadAsyncBegin;
    SceneManagementLoadInfoArgumentEvent _onSceneUnloadAsyncEnd;
    RoutineHandle _loadRoutine;
    RoutineHandle _unloadRoutine;
};

}
