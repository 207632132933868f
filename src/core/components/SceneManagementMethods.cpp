/*
 * Loads scenes directly or through a routine, unloads them through a routine, and raises events
 * along the way. A direct load raises its first event at once and normally the second a frame
 * later. Asynchronous requests share one routine body, with one handle for loads and another for
 * unloads, so a new request ends the reports of the one before it. The record given to listeners
 * carries the running operation, through which they can hold back or release the activation.
 */
#include "core/components/SceneManagementMethods.h"

#include "core/components/RoutineHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <optional>

namespace orvanta {
namespace {

using platform::Scenes;

// A load whose activation is held back does not get to done, so reaching the held progress counts
// as the end. At 0.9 the wait is over if activation is held, but goes on until IsDone if it is
// allowed.
bool IsAsyncOperationDone(const platform::SceneOperation& operation) {
    return operation.AllowSceneActivation()
               ? operation.IsDone()
               : operation.Progress() >= platform::SceneOperation::kHeldProgress;
}

/// Asks for the load, or with no mode for the unload, and reports it. The request is made by the
/// routine itself, so that a routine that cannot run on its component changes no scene. The events
/// are members of that component.
Routine Report(OptionalText name, int index, std::optional<platform::LoadSceneMode> loadMode,
               const SceneManagementLoadInfoArgumentEvent* begin,
               const SceneManagementLoadInfoArgumentEvent* progress,
               const SceneManagementLoadInfoArgumentEvent* end) {
    std::shared_ptr<platform::SceneOperation> operation;
    if (loadMode) {
        operation =
            name ? Scenes::LoadAsync(*name, *loadMode) : Scenes::LoadAsync(index, *loadMode);
    } else {
        operation = name ? Scenes::UnloadAsync(*name) : Scenes::UnloadAsync(index);
    }
    // A request that yields no operation ends before any event, so listeners get neither a begin
    // nor an end.
    if (!operation) {
        co_return;
    }
    // Set before the begin event, so that a listener that holds the activation back there is not
    // overruled.
    if (loadMode) {
        operation->SetAllowSceneActivation(true);
    }
    // Taken before the first wait, because the later events are raised from a resumed routine,
    // outside the call that asked for them.
    const std::shared_ptr<const platform::WiredOrigin> asked = platform::TakeWiredOrigin();
    const auto info = std::make_shared<SceneManagementLoadInfo>(
        SceneManagementLoadInfo{std::move(name), index, operation});
    begin->Raise(info);
    progress->Raise(info);
    // The activation switch is read anew on each pass, so a listener can change the condition for
    // the end while the load runs.
    while (!IsAsyncOperationDone(*info->Op)) {
        co_await NextFrame();
        // Lives only to the end of this pass, so it is gone again before the routine next waits.
        const platform::ResumedWiring resumed(asked);
        progress->Raise(info);
    }
    const platform::ResumedWiring resumed(asked);
    // Raised once more so that the last progress comes just before the end. An operation that is
    // done at once gives begin, progress, progress, end; one that takes a single frame gives three
    // progress events.
    progress->Raise(info);
    end->Raise(info);
}

}

void SceneManagementMethods::SetAsyncOperationSceneActivation(const LoadInfo& info, bool allow) {
    if (info && info->Op) {
        info->Op->SetAllowSceneActivation(allow);
    }
}

void SceneManagementMethods::Load(const OptionalText& name, int index, Mode mode) {
    platform::Scene* scene = name ? Scenes::Load(*name, mode) : Scenes::Load(index, mode);
    const auto info = std::make_shared<SceneManagementLoadSyncInfo>(
        SceneManagementLoadSyncInfo{name, index, scene, mode});
    _sceneLoadSync.Raise(info);
    // Checked after the first event, whose listeners may have switched the object off. An inactive
    // object gets no routine, so the second event then follows in the same frame.
    if (Owner().IsActiveInHierarchy()) {
        // No handle is kept, so a further direct load does not cancel the second event of this
        // one.
        StartRoutine(WaitForSceneLoadInstantiatedRoutine(info, platform::TakeWiredOrigin()),
                     RoutineEnd::WithRemoval);
    } else {
        _sceneLoadSyncInstantiated.Raise(info);
    }
}

void SceneManagementMethods::LoadAsync(const OptionalText& name, int index, Mode mode) {
    // Switches the object on if need be. Under an inactive parent the start is refused with a
    // warning and no load is requested, though the reports of an earlier load have been stopped by
    // then.
    RoutineHelper::StartRoutine(_loadRoutine, this,
                                Report(name, index, mode, &_onSceneLoadAsyncBegin,
                                       &_onSceneLoadAsync, &_onSceneLoadAsyncEnd),
                                true, RoutineEnd::WithRemoval);
}

void SceneManagementMethods::UnloadAsync(const OptionalText& name, int index) {
    // The missing mode makes the routine unload. The separate handle leaves the reports of a
    // running load alone.
    RoutineHelper::StartRoutine(_unloadRoutine, this,
                                Report(name, index, std::nullopt, &_onSceneUnloadAsyncBegin,
                                       &_onSceneUnloadAsync, &_onSceneUnloadAsyncEnd),
                                true, RoutineEnd::WithRemoval);
}

// Both pointers are taken by value, so the routine holds its own share after the caller has
// returned.
Routine SceneManagementMethods::WaitForSceneLoadInstantiatedRoutine(
    std::shared_ptr<SceneManagementLoadSyncInfo> info,
    std::shared_ptr<const platform::WiredOrigin> asked) {
    co_await NextFrame();
    const platform::ResumedWiring resumed(std::move(asked));
    _sceneLoadSyncInstantiated.Raise(info);
}

void SceneManagementMethods::Describe(platform::TypeBuilder<SceneManagementMethods>& type) {
    using Self = SceneManagementMethods;
    // Most scene handlers are registered twice under one name, for an index and for a scene name;
    // Overload picks the function meant.
    type.Field("_sceneLoadSync", &Self::_sceneLoadSync)
        .Field("_sceneLoadSyncInstantiated", &Self::_sceneLoadSyncInstantiated)
        .Field("_onSceneLoadAsync", &Self::_onSceneLoadAsync)
        .Field("_onSceneLoadAsyncBegin", &Self::_onSceneLoadAsyncBegin)
        .Field("_onSceneLoadAsyncEnd", &Self::_onSceneLoadAsyncEnd)
        .Field("_onSceneUnloadAsync", &Self::_onSceneUnloadAsync)
        .Field("_onSceneUnloadAsyncBegin", &Self::_onSceneUnloadAsyncBegin)
        .Field("_onSceneUnloadAsyncEnd", &Self::_onSceneUnloadAsyncEnd)
        .Handler("LoadSceneSingle", Overload<int>(&Self::LoadSceneSingle))
        .Handler("LoadSceneSingle", Overload<const std::string&>(&Self::LoadSceneSingle))
        .Handler("LoadSceneAdditive", Overload<int>(&Self::LoadSceneAdditive))
        .Handler("LoadSceneAdditive", Overload<const std::string&>(&Self::LoadSceneAdditive))
        .Handler("LoadSceneAsyncSingle", Overload<int>(&Self::LoadSceneAsyncSingle))
        .Handler("LoadSceneAsyncSingle", Overload<const std::string&>(&Self::LoadSceneAsyncSingle))
        .Handler("LoadSceneAsyncAdditive", Overload<int>(&Self::LoadSceneAsyncAdditive))
        .Handler("LoadSceneAsyncAdditive",
                 Overload<const std::string&>(&Self::LoadSceneAsyncAdditive))
        .Handler("UnloadSceneAsync", Overload<int>(&Self::UnloadSceneAsync))
        .Handler("UnloadSceneAsync", Overload<const std::string&>(&Self::UnloadSceneAsync))
        .Handler("EnableAsyncOperationSceneActivation", &Self::EnableAsyncOperationSceneActivation)
        .Handler("DisableAsyncOperationSceneActivation",
                 &Self::DisableAsyncOperationSceneActivation)
        .Handler("SetAsyncOperationSceneActivation", &Self::SetAsyncOperationSceneActivation);
}

}
