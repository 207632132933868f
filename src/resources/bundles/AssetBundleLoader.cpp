/*
 * Turns requests for scenes, assets, whole bundles and the manifest into LoadProcess objects and
 * runs them as routines against AssetBundleManager. Request() joins an equal listed process or
 * lists a new one; ProcessQueue() then decides when StartProcess() launches it, while the manifest
 * starts directly. A process ends in one of the Conclude methods, which mark the handle done, call
 * the callbacks and, unless it was stopped or refused, run the queue again. Callbacks and events
 * can re-enter the loader, so lists are swapped out before they are walked, and
 * _recursiveQueuePrevention keeps queue passes from nesting.
 */
#include "resources/bundles/AssetBundleLoader.h"

#include "core/values/FlagScope.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/Guard.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/services/Strings.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/bundles/AssetBundlePathSets.h"

#include <algorithm>

namespace orvanta {

using platform::Time;

namespace {

using platform::ResumedWiring;
using platform::WiredOrigin;

/// A listener that throws must not keep the others, or the queue, waiting.
template <class Listener, class Result>
void Notify(const AssetBundleLoader* loader, std::string_view name, const Listener& listener,
            const Result& result) {
    try {
        listener(result);
    } catch (...) {
        platform::LogListenerFailure(loader, name, listener);
    }
}

/// A request's callback, with the wired calls that asked for it: it answers in a later frame as
/// part of them, so that calls which keep asking for loads are bounded as a loop.
template <class Callback>
struct Waiting {
    Callback callback;
    // Filled in when the entry is built, so `push_back({assetLoaded})` records the wired calls of
    // that very request. After a Join() the callback still resumes under its own origin, not that
    // of the process it joined.
    std::shared_ptr<const WiredOrigin> origin = platform::TakeWiredOrigin();
};

}

/// It is its own wait handle.
struct AssetBundleLoader::LoadProcess final : platform::Operation {
    LoadProcess(AssetType processKind, std::string bundle, std::string asset,
                Priority wantedPriority, Method routineMethod)
        : kind(processKind),
          bundleName(std::move(bundle)),
          assetName(std::move(asset)),
          priority(wantedPriority),
          method(routineMethod),
          origin(platform::TakeWiredOrigin()) {}

    bool IsDone() const override { return done; }
    void SetDone() { done = true; }

    /// Takes over the callbacks of an equal request.
    void Join(LoadProcess& other) {
        // The entries keep their origins as they move. `other` is never listed or started, so it
        // goes away with its last reference.
        std::ranges::move(other.AssetLoaded, std::back_inserter(AssetLoaded));
        std::ranges::move(other.SceneLoaded, std::back_inserter(SceneLoaded));
        std::ranges::move(other.ManifestLoaded, std::back_inserter(ManifestLoaded));
    }

    // Each list is called once: callbacks that arrive later are not.
    void OnAssetLoaded(const AssetBundleLoader* loader, const AssetLoadResult& result) {
        Call(loader, "a request's AssetLoaded", AssetLoaded, result);
    }
    void OnSceneLoaded(const AssetBundleLoader* loader, const LoadResult& result) {
        Call(loader, "a request's SceneLoaded", SceneLoaded, result);
    }
    void OnManifestLoaded(const AssetBundleLoader* loader, const LoadResult& result) {
        Call(loader, "a request's ManifestLoaded", ManifestLoaded, result);
    }

    /// What equal requests share.
    std::string Key() const {
        // Priority is left out, so a Low and a High request for one asset share a process. The
        // kind keeps the manifest apart from a scene or asset that is also named "manifest". These
        // four fields must not change once the process is listed, because ConcludeProcess() builds
        // the key again to find the entry.
        return fmt::format("{}\n{}\n{}\n{}", static_cast<int>(kind), fmt::ptr(type), bundleName,
                           assetName);
    }

    std::string ToString() const {
        return fmt::format(
            "LoadProcess AssetBundleName: {} AssetName: {} AssetType: {} Priority: {} TimeCreated: "
            "{}",
            bundleName, assetName, EnumName(kind), EnumName(priority), timeCreated);
    }

    AssetType kind;
    std::string bundleName;
    /// Empty for a whole bundle.
    std::string assetName;
    Priority priority;
    // Cleared by RemoveProcess(), after which StartProcess() refuses the process.
    Method method;
    /// Set for objects and whole bundles.
    const platform::Type* type = nullptr;
    // A running number from InternalCounter(), not a clock time. The manifest's process keeps 0,
    // as it skips the queue.
    unsigned timeCreated = 0;
    /// How many made later started while it waited in the queue.
    unsigned timesPassed = 0;
    std::vector<Waiting<AssetCallback>> AssetLoaded;
    std::vector<Waiting<LoadCallback>> SceneLoaded;
    std::vector<Waiting<LoadCallback>> ManifestLoaded;
    RoutineHandle routine;
    bool done = false;
    /// Of the request that made the process. Its routine, and the loader's events when it ends,
    /// go on from there. Released once it has ended.
    std::shared_ptr<const WiredOrigin> origin;

private:
    template <class Callback, class Result>
    static void Call(const AssetBundleLoader* loader, std::string_view name,
                     std::vector<Waiting<Callback>>& listeners, const Result& result) {
        // The list is swapped for an empty one before the first call, so the loop walks a list
        // that no callback can change, and a second conclusion would find nothing left to call.
        for (const Waiting<Callback>& listener : std::exchange(listeners, {})) {
            const ResumedWiring resumed(listener.origin);
            Notify(loader, name, listener.callback, result);
        }
    }
};

AssetBundleLoader::WaitHandle AssetBundleLoader::LoadScene(const std::string& assetBundleName,
                                                           const std::string& assetName, bool,
                                                           const LoadCallback& assetLoaded,
                                                           Priority priority) {
    // A request without both names is answered inside this call, so its callback runs before the
    // caller gets the null handle.
    if (assetBundleName.empty() || assetName.empty()) {
        Notify(this, "a request's SceneLoaded", assetLoaded,
               LoadResult{assetBundleName, assetName, CodeInvalidRequest});
        return nullptr;
    }
    const auto process = std::make_shared<LoadProcess>(AssetType::Scene, assetBundleName, assetName,
                                                       priority, &Self::InitializeLevelAsync);
    process->SceneLoaded.push_back({assetLoaded});
    return Request(process);
}

AssetBundleLoader::WaitHandle AssetBundleLoader::LoadAsset(const platform::Type& type,
                                                           const std::string& assetBundleName,
                                                           const std::string& assetName,
                                                           const AssetCallback& assetLoaded,
                                                           Priority priority) {
    // Only a whole bundle may come without an asset name, which LoadAssetBundle() relies on. Types
    // are compared by address here and in Key(), so TypeOf must answer the same object for a type
    // each time.
    const bool needsName = &type != &platform::TypeOf<platform::Bundle>();
    if (assetBundleName.empty() || (needsName && assetName.empty())) {
        Notify(this, "a request's AssetLoaded", assetLoaded,
               AssetLoadResult{{assetBundleName, assetName, CodeInvalidRequest}});
        return nullptr;
    }
    const auto process = std::make_shared<LoadProcess>(AssetType::Asset, assetBundleName, assetName,
                                                       priority, &Self::LoadObjectAsync);
    // Type and callback must be in place before Request(): the type is part of the key, and a
    // start inside Request() may already conclude the process and call its callbacks.
    process->type = &type;
    process->AssetLoaded.push_back({assetLoaded});
    return Request(process);
}

AssetBundleLoader::WaitHandle AssetBundleLoader::LoadAssetBundle(const std::string& assetBundleName,
                                                                 const AssetCallback& assetLoaded,
                                                                 Priority priority) {
    return LoadAsset<platform::Bundle>(assetBundleName, "", assetLoaded, priority);
}

AssetBundleLoader::WaitHandle AssetBundleLoader::Initialize(bool force,
                                                            const LoadCallback& loadDone) {
    // With `force` the manifest is loaded again even if it is there, though the request still
    // joins a manifest process that is running.
    if (!force && IsInitialized()) {
        Notify(this, "a request's ManifestLoaded", loadDone, LoadResult{ManifestID, ManifestID, 0});
        return nullptr;
    }
    // The manifest's process never waits in the queue.
    const auto process = std::make_shared<LoadProcess>(AssetType::Manifest, ManifestID, ManifestID,
                                                       Priority{}, &Self::InitializeRoutine);
    process->ManifestLoaded.push_back({loadDone});
    return Request(process);
}

AssetBundleLoader::WaitHandle AssetBundleLoader::Request(const Process& wanted) {
    // A join does not run the queue: the raised priority counts from the next sort. The caller
    // gets the existing process as its handle.
    if (const Process existing = GetLoadProcess(*wanted)) {
        existing->Join(*wanted);
        SetHigherPriority(*existing, wanted->priority);
        return existing;
    }
    // Listed before it is started or queued, because either may conclude it before returning.
    // ConcludeProcess() then finds the entry and erases it; written afterwards, the entry would
    // stay behind.
    _listed[wanted->Key()] = wanted;
    // Asset and scene routines wait for the manifest while they hold a slot. With a limit of 1, a
    // queued manifest would wait for that slot and the load for the manifest, and neither would
    // ever end.
    if (wanted->kind == AssetType::Manifest) {
        StartProcess(wanted);
    } else {
        QueueProcess(wanted);
    }
    return wanted;
}

void AssetBundleLoader::QueueProcess(const Process& process) {
    process->timeCreated = InternalCounter();
    _loadQueue.push_back(process);
    OnProgressChanged();
    // Only an idle loader puts the pass off by a frame. While something runs, the pass is tried at
    // once, since the new request may find a free slot or need none.
    ProcessQueue(process->priority != Priority::Instant && _startDelayed && _loadProcesses.empty(),
                 process.get());
}

AssetBundleLoader::Process AssetBundleLoader::GetLoadProcess(const LoadProcess& wanted) const {
    // A process is listed, running or queued, from its request until it is concluded.
    const auto listed = _listed.find(wanted.Key());
    // The map holds weak references, so an entry keeps no process alive and an expired one counts
    // as no match. A done process is not joined, since its callbacks may already have been called.
    const Process process = listed != _listed.end() ? listed->second.lock() : nullptr;
    return process && !process->done ? process : nullptr;
}

void AssetBundleLoader::SetHigherPriority(LoadProcess& process, Priority priority) {
    process.priority = std::max(process.priority, priority);
}

bool AssetBundleLoader::MayStart(const LoadProcess& process) const {
    // Manifest processes count as active too. With a limit of 1, an asset load waiting for the
    // manifest makes two active, and a request that needs a slot starts only after both have
    // ended.
    return ActiveProgressCount() < MaxConcurrentProcesses() || CanRunInstantly(process);
}

void AssetBundleLoader::ProcessQueue(bool delayed, const LoadProcess* arrived) {
    // Callbacks raised during a pass or a clear can lead here. A running pass looks at the queue
    // again after each start, and Clear() makes a pass of its own once the flag is released; after
    // StopAll() the requests wait for Activated() or a later pass.
    if (_recursiveQueuePrevention) {
        return;
    }
    Log::Info("[AssetBundleLoader.ProcessQueue] delayed: {}", platform::Strings::FromBool(delayed));
    // An inactive owner gets no delay: the pass goes on, and StartProcess() tries to switch the
    // owner on.
    if (delayed && Owner().IsActiveInHierarchy()) {
        if (!_delayRoutine) {
            _delayRoutine = StartRoutine(ProcessQueueDelayed());
        }
        // Where no routine may start, the queue runs now rather than never.
        if (_delayRoutine) {
            return;
        }
    }
    // A request that may not start now lets no other start either, and the queue runs again when
    // a running process ends, so content that asks for many while the slots are taken does not
    // sort the queue once for each.
    if (arrived && !MayStart(*arrived)) {
        return;
    }
    // This pass does the work of a delayed one that is still pending, so that one is dropped.
    _delayRoutine.Stop();
    SortQueue();
    const FlagScope preventing(_recursiveQueuePrevention);
    // In the queue's order, each that finds a free slot or needs none, up to the first that must
    // wait. One that has waited too long goes first, but it keeps none waiting that needs no slot.
    const auto mayStart = [this](const Process& process) { return MayStart(*process); };
    const auto decides = [&](const Process& process) {
        return mayStart(process) || process->timesPassed < kMaxTimesPassed;
    };
    // Searched from the front after each start, because a start can run callbacks that add to the
    // queue and invalidate iterators. Example with all slots taken: A has been passed 32 times and
    // needs a slot, B's named asset is in a loaded bundle, and C is recent and needs a slot. A is
    // stepped over, B starts, and C ends the loop.
    for (auto found = std::ranges::find_if(_loadQueue, decides);
         found != _loadQueue.end() && mayStart(*found);
         found = std::ranges::find_if(_loadQueue, decides)) {
        // Copied before the erase, which destroys the queue's own reference.
        const Process next = *found;
        _loadQueue.erase(found);
        for (const Process& waiting : _loadQueue) {
            // Only requests older than the one that starts count as passed over. If number 7
            // starts while 5 and 9 wait, 5 gains one and 9 stays as it is.
            if (waiting->timeCreated < next->timeCreated) {
                ++waiting->timesPassed;
            }
        }
        StartProcess(next);
    }
}

Routine AssetBundleLoader::ProcessQueueDelayed() {
    co_await NextFrame();
    Log::Info("[AssetBundleLoader.ProcessQueueDelayed]");
    // Let go before the pass, whose Stop() would otherwise act on the very routine it is running
    // in.
    _delayRoutine = {};
    ProcessQueue(false);
}

void AssetBundleLoader::SortQueue() {
    std::ranges::sort(_loadQueue, std::less(), [this](const Process& process) {
        // Those that later ones passed too often go first, oldest first, so that requests which
        // are made again and again ahead of them, as content may do for good, cannot starve them.
        if (process->timesPassed >= kMaxTimesPassed) {
            return std::tuple(false, false, std::int64_t{0}, process->timeCreated);
        }
        // Tuples sort ascending, and false comes before true. Take number 5 with Default and
        // number 9 with High, both needing a slot, and number 12 with Low whose bundle is loaded:
        // (true, true, -20, 5), (true, true, -30, 9) and (true, false, -10, 12) give the order 12,
        // 9, 5. The creation number settles ties, so equal priorities run in the order they were
        // asked for.
        const bool isInstant = process->priority == Priority::Instant;
        const bool mustWait = !isInstant && !CanRunInstantly(*process);
        return std::tuple(true, mustWait, -static_cast<std::int64_t>(process->priority),
                          process->timeCreated);
    });
}

bool AssetBundleLoader::CanRunInstantly(const LoadProcess& process) const {
    // A whole bundle needs a slot whatever its priority. Instant still moves it forward in
    // SortQueue(), but does not let it exceed the limit.
    if (process.assetName.empty()) {
        return false;
    }
    const AssetBundleManager* manager = AssetBundleManager::InstanceQuery();
    const std::string& bundle = process.bundleName;
    // Apart from Instant, what counts is that the bundle is already being worked on or loaded: a
    // running process names it, or the manager knows it. Without a manager, only the priority and
    // the running processes are looked at.
    return process.priority == Priority::Instant ||
           std::ranges::count(_loadProcesses, bundle, &LoadProcess::bundleName) > 0 ||
           (manager &&
            (manager->IsLoadingAssetBundle(bundle) || manager->IsAssetBundleLoaded(bundle)));
}

void AssetBundleLoader::StartProcess(const Process& process) {
    Log::Info("[AssetBundleLoader.StartProcess] [{}] {}", Time::FrameCount(), process->ToString());
    Owner().SetActive(true);
    // The owner can still be inactive in the hierarchy after SetActive(true), for instance under
    // an inactive parent. RestartQueue is left out of the flags because a start from the queue
    // happens inside a pass, which goes on to the next request by itself.
    if (!process->method || !Owner().IsActiveInHierarchy()) {
        return ConcludeGeneral(process, CodeCouldNotStart, ConcludeFlags::RemoveProcess);
    }
    // The routine carries the request's wired calls, not those of whatever started the queue.
    const ResumedWiring resumed(process->origin);
    process->routine = StartRoutine((this->*process->method)(process));
    // A routine can conclude in its first step, which runs at once.
    if (process->done) {
        // Adding it to the running list now would take a slot that nothing gives back, as its
        // conclusion is already over.
        return;
    }
    // Refused, it would count as running for good, with nothing to end it.
    if (!process->routine) {
        return ConcludeGeneral(process, CodeCouldNotStart, ConcludeFlags::RemoveProcess);
    }
    _loadProcesses.push_back(process);
    OnProgressChanged();
    SetIsLoading(true);
}

// The routines take `process` by value, so the coroutine frame keeps it alive while suspended; a
// reference could dangle once the caller's copy is gone.
Routine AssetBundleLoader::InitializeRoutine(Process process) {
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    if (!manager) {
        co_return ConcludeGeneral(process, CodeAssetBundleManagerMissing, ConcludeFlags::Default);
    }
    InitializeSourceURL();
    const auto operation = manager->Initialize();
    co_await Until([&] { return operation->IsDone(); });
    ConcludeGeneral(process, operation->Code(), ConcludeFlags::Default);
}

template <class Start, class Conclude>
Routine AssetBundleLoader::LoadAfterManifest(Process process, int requestNull, Start start,
                                             Conclude conclude) {
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    if (!manager) {
        co_return ConcludeGeneral(process, CodeAssetBundleManagerMissing, ConcludeFlags::Default);
    }
    // Null means the manifest is already there. Otherwise loads that start in the meantime join
    // the same manifest process and wait for it here.
    if (const WaitHandle manifest = Initialize(false, nullptr)) {
        co_await manifest;
    }
    // The handle tells only that the manifest's process has ended, not that it succeeded, so the
    // state is checked again.
    if (!IsInitialized()) {
        co_return ConcludeGeneral(process, CodeNotInitialized, ConcludeFlags::Default);
    }
    const auto operation = start(*manager);
    if (!operation) {
        co_return ConcludeGeneral(process, requestNull, ConcludeFlags::Default);
    }
    co_await Until([&] { return operation->IsDone(); });
    conclude(*operation);
}

Routine AssetBundleLoader::LoadObjectAsync(Process process) {
    // This is no coroutine itself: it hands back the one from LoadAfterManifest(), whose frame
    // owns both lambdas and their copies of `process`. The type can be dereferenced because
    // LoadAsset() sets it before the request.
    return LoadAfterManifest(
        process, CodeAssetRequestNull,
        [process](AssetBundleManager& manager) {
            return manager.LoadAssetAsync(process->bundleName, process->assetName, *process->type);
        },
        [this, process](const auto& operation) {
            AssetLoadResult result;
            // Called directly, as ConcludeGeneral() has no way to pass the object and would answer
            // with null.
            ConcludeAssetLoad(process, result, operation.Code(), operation.GetAsset(),
                              ConcludeFlags::Default);
        });
}

Routine AssetBundleLoader::InitializeLevelAsync(Process process) {
    return LoadAfterManifest(
        process, CodeSceneRequestNull,
        [process](AssetBundleManager& manager) {
            return manager.LoadLevelAsync(process->bundleName, process->assetName, false);
        },
        [this, process](const auto& operation) {
            ConcludeGeneral(process, operation.Code(), ConcludeFlags::Default);
        });
}

void AssetBundleLoader::InitializeSourceURL() {
    // A URL that is already set is kept. Otherwise the path set is preferred, and the builder
    // serves when there is none.
    if (URL().empty()) {
        SetURL(_assetBundlePathSet ? _assetBundlePathSet->URI() : _uriBuilder.URI());
    }
    Log::Info("[AssetBundleLoader.InitializeRoutine] URL: {}", URL());
}

void AssetBundleLoader::StopProcess(const Process& process, ConcludeFlags flags) {
    // The routine is stopped first, so that it cannot go on and conclude the process a second
    // time. A process from the queue has no routine yet.
    process->routine.Stop();
    ConcludeGeneral(process, CodeStopped, flags);
}

void AssetBundleLoader::RemoveProcess(const Process& process, ConcludeFlags flags) {
    // Removes nothing for a process that was still queued or that ended in its first step, since
    // neither is in the list.
    std::erase(_loadProcesses, process);
    process->routine = {};
    process->method = nullptr;
    OnProgressChanged();
    // When the queue is about to run again, waiting requests count as loading, so that IsLoading
    // does not flicker between two loads. If the only running process ends with two queued, it
    // stays true under Default; under RemoveProcess alone it turns false.
    SetIsLoading(!_loadProcesses.empty() ||
                 (HasFlag(flags, ConcludeFlags::RestartQueue) && !_loadQueue.empty()));
}

void AssetBundleLoader::ConcludeGeneral(const Process& process, int code, ConcludeFlags flags) {
    switch (process->kind) {
        case AssetType::Manifest: {
            LoadResult result;
            return ConcludeManifestLoad(process, result, code, flags);
        }
        case AssetType::Asset: {
            AssetLoadResult result;
            return ConcludeAssetLoad(process, result, code, nullptr, flags);
        }
        case AssetType::Scene: {
            LoadResult result;
            return ConcludeSceneLoad(process, result, code, flags);
        }
    }
}

void AssetBundleLoader::ConcludeManifestLoad(const Process& process, LoadResult& result, int code,
                                             ConcludeFlags flags) {
    // Taking the origin out releases it from the process, while the rest of the method goes on as
    // part of the request's wired calls.
    const ResumedWiring resumed(std::exchange(process->origin, nullptr));
    // The process is done and unlisted before its callbacks run, so a callback that asks for the
    // same thing again gets a new process instead of joining this one.
    ConcludeProcess(process, flags);
    result = {process->bundleName, process->assetName, code};
    LogResult(result.ToString(), code);
    // The manifest has no event on the loader: only the callbacks of its requests learn of the
    // result.
    process->OnManifestLoaded(this, result);
    if (HasFlag(flags, ConcludeFlags::RestartQueue)) {
        ProcessQueue(false);
    }
}

void AssetBundleLoader::ConcludeAssetLoad(const Process& process, AssetLoadResult& result, int code,
                                          platform::Object* object, ConcludeFlags flags) {
    const ResumedWiring resumed(std::exchange(process->origin, nullptr));
    ConcludeProcess(process, flags);
    // An object that arrives with a non-zero code is dropped, so listeners get one only on
    // success.
    result = {{process->bundleName, process->assetName, code},
              process->type,
              code == 0 ? object : nullptr};
    LogResult(result.ToString(), code);
    process->OnAssetLoaded(this, result);
    _assetLoaded.RaiseGuarded(this, "AssetLoaded", result);
    // The pass comes last, so that what callbacks and listeners have queued is sorted together
    // with the requests that were already waiting.
    if (HasFlag(flags, ConcludeFlags::RestartQueue)) {
        ProcessQueue(false);
    }
}

void AssetBundleLoader::ConcludeSceneLoad(const Process& process, LoadResult& result, int code,
                                          ConcludeFlags flags) {
    const ResumedWiring resumed(std::exchange(process->origin, nullptr));
    ConcludeProcess(process, flags);
    result = {process->bundleName, process->assetName, code};
    LogResult(result.ToString(), code);
    process->OnSceneLoaded(this, result);
    _sceneLoaded.RaiseGuarded(this, "SceneLoaded", result);
    if (HasFlag(flags, ConcludeFlags::RestartQueue)) {
        ProcessQueue(false);
    }
}

void AssetBundleLoader::ConcludeProcess(const Process& process, ConcludeFlags flags) {
    // The events raised in here come before SetDone(). A listener that asks for the same thing
    // then joins this process, and its callback is still called, because the Conclude methods walk
    // the lists afterwards.
    if (HasFlag(flags, ConcludeFlags::RemoveProcess)) {
        RemoveProcess(process, flags);
    }
    process->SetDone();
    // The entry is erased only if it still refers to this process, so a newer one under the same
    // key would stay listed.
    if (const auto listed = _listed.find(process->Key());
        listed != _listed.end() && listed->second.lock() == process) {
        _listed.erase(listed);
    }
}

void AssetBundleLoader::LogResult(const std::string& text, int code) {
    Log::Write(code == 0 ? LogType::Log : LogType::Warning,
               fmt::format("[AssetBundleLoader.LogResult] [{}]{}", Time::FrameCount(), text));
}

void AssetBundleLoader::ClearAll(bool removeManifest) {
    Clear(true, true, removeManifest);
}

void AssetBundleLoader::ClearQueue() {
    Clear(true, false, false);
}

void AssetBundleLoader::ClearAssetBundles(bool removeManifest) {
    Clear(false, true, removeManifest);
}

void AssetBundleLoader::Clear(bool queue, bool bundles, bool removeManifest) {
    {
        // What the callbacks ask for waits in the queue until the clear is over, so that it is not
        // cleared too.
        const FlagScope preventing(_recursiveQueuePrevention);
        if (queue) {
            StopQueued();
        }
        if (bundles) {
            // Taken out first, so these no longer count as active while the manager is cleared and
            // their callbacks run.
            const std::vector<Process> running = std::exchange(_loadProcesses, {});
            // The stopped routines would not have run before the next frame.
            if (AssetBundleManager* manager = AssetBundleManager::InstanceQuery()) {
                // Guarded, because the processes are already out of the list: if a throw left this
                // method here, nothing would stop them or answer their callbacks.
                platform::Guard(this, [&] { manager->Clear(removeManifest); });
            }
            StopRunning(running);
        }
    }
    // Outside the scope above, since the flag would turn this call away. It starts what the
    // callbacks asked for and, after ClearAssetBundles(), the queue that was left alone.
    ProcessQueue(false);
}

void AssetBundleLoader::StopAll() {
    _delayRoutine.Stop();
    // With nothing to stop, no events are raised.
    if (_loadQueue.empty() && _loadProcesses.empty()) {
        return;
    }
    // Unlike in Clear(), no pass follows, so requests made by the callbacks stay queued until
    // Activated() or a later pass takes them up.
    const FlagScope preventing(_recursiveQueuePrevention);
    StopQueued();
    StopRunning(std::exchange(_loadProcesses, {}));
}

void AssetBundleLoader::StopQueued() {
    // The queue is swapped out first, so requests that callbacks add go into the new one and are
    // not stopped by this loop.
    for (const Process& process : std::exchange(_loadQueue, {})) {
        StopProcess(process, ConcludeFlags::RemoveProcess);
    }
    OnProgressChanged();
}

void AssetBundleLoader::StopRunning(const std::vector<Process>& running) {
    for (const Process& process : running) {
        // The callers have already emptied the running list, so no removal is asked for, and the
        // progress and loading events are raised once below instead of for each process.
        StopProcess(process, ConcludeFlags::None);
    }
    OnProgressChanged();
    SetIsLoading(false);
}

void AssetBundleLoader::Activated() {
    // Not at once: a start that switched it on would have the queue run inside it.
    if (!_loadQueue.empty()) {
        ProcessQueue(true);
    }
}

void AssetBundleLoader::Deactivated() {
    // Only disabled, it goes on: its routines run.
    if (!Owner().IsActiveInHierarchy()) {
        StopAll();
    }
}

bool AssetBundleLoader::IsInitialized() {
    const AssetBundleManager* manager = AssetBundleManager::Instance();
    return manager && manager->HasManifest();
}

std::string AssetBundleLoader::URL() {
    const AssetBundleManager* manager = AssetBundleManager::Instance();
    return manager ? manager->BaseDownloadingURL() : "";
}

void AssetBundleLoader::SetURL(const std::string& url) {
    // Without a manager the URL is not stored anywhere.
    if (AssetBundleManager* manager = AssetBundleManager::Instance()) {
        manager->SetBaseDownloadingURL(url);
    }
}

void AssetBundleLoader::SetStartDelayed(bool delayed) {
    if (std::exchange(_startDelayed, delayed) != delayed && delayed) {
        ProcessQueue(false);
    }
}

void AssetBundleLoader::OnProgressChanged() {
    _progressChanged.RaiseGuarded(this, "ProgressChanged", GetProgressState());
}

ProgressState AssetBundleLoader::GetProgressState() const {
    return {ActiveProgressCount(), QueueProgressCount()};
}

void AssetBundleLoader::SetIsLoading(bool loading) {
    // _isLoading starts without a value, which differs from both true and false, so the first call
    // raises the event even for false.
    if (std::exchange(_isLoading, loading) != loading) {
        _isLoadingChanged.RaiseGuarded(this, "IsLoadingChanged", loading);
    }
}

void AssetBundleLoader::Describe(platform::TypeBuilder<AssetBundleLoader>& type) {
    // The range lets _maxConcurrentProcesses be 0, which MaxConcurrentProcesses() reads as 1, so a
    // request can always get a slot once nothing runs.
    type.Field("_assetBundlePathSet", &Self::_assetBundlePathSet)
        .Field("_uriBuilder", &Self::_uriBuilder)
        .Field("_maxConcurrentProcesses", &Self::_maxConcurrentProcesses)
        .Range(0, 64)
        .Field("_startDelayed", &Self::_startDelayed, &Self::SetStartDelayed)
        .Field("_sceneLoaded", &Self::_sceneLoaded)
        .Field("_assetLoaded", &Self::_assetLoaded)
        .Field("_isLoadingChanged", &Self::_isLoadingChanged)
        .Field("_progressChanged", &Self::_progressChanged)
        .Property("IsInitialized", &Self::IsInitialized)
        .Property("StartDelayed", &Self::StartDelayed, &Self::SetStartDelayed)
        .Property("ActiveProgressCount", &Self::ActiveProgressCount)
        .Property("QueueProgressCount", &Self::QueueProgressCount)
        .Property("URL", &Self::URL, &Self::SetURL)
        .Handler("ClearAll", &Self::ClearAll)
        .Handler("ClearQueue", &Self::ClearQueue)
        .Handler("ClearAssetBundles", &Self::ClearAssetBundles);
}

}
