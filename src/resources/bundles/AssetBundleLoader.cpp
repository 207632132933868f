#include "resources/bundles/AssetBundleLoader.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/services/Strings.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/bundles/AssetBundlePathSets.h"

#include <algorithm>

namespace orvanta {

using platform::Time;

/// It is its own wait handle.
struct AssetBundleLoader::LoadProcess final : platform::Operation {
    LoadProcess(AssetType processKind, std::string bundle, std::string asset,
                Priority wantedPriority)
        : kind(processKind),
          bundleName(std::move(bundle)),
          assetName(std::move(asset)),
          priority(wantedPriority) {}

    bool IsDone() const override { return done; }

    void Listen(const AssetCallback& callback) { listeners.push_back(callback); }
    void Listen(const LoadCallback& callback) {
        listeners.emplace_back(nullptr,
                               [callback](const AssetLoadResult& result) { callback(result); });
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
    const platform::Type* type = nullptr;
    unsigned timeCreated = 0;
    std::vector<AssetCallback> listeners;
    RoutineHandle routine;
    bool done = false;
};

namespace {

template <class Result>
AssetBundleLoader::WaitHandle AnswerAtOnce(const Callback<const Result&>& callback,
                                           const LoadResult& answer) {
    callback(Result{answer});
    return nullptr;
}

/// A listener that throws must not keep the others, or the queue, waiting.
template <class Call>
void Guarded(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what(), "AssetBundleLoader");
    }
}

}

AssetBundleLoader::WaitHandle AssetBundleLoader::LoadScene(const std::string& assetBundleName,
                                                           const std::string& assetName, bool,
                                                           const LoadCallback& assetLoaded,
                                                           Priority priority) {
    if (assetBundleName.empty() || assetName.empty()) {
        return AnswerAtOnce(assetLoaded, {assetBundleName, assetName, kCodeInvalidRequest});
    }
    const auto process =
        std::make_shared<LoadProcess>(AssetType::Scene, assetBundleName, assetName, priority);
    process->Listen(assetLoaded);
    return Request(process);
}

AssetBundleLoader::WaitHandle AssetBundleLoader::LoadAsset(const platform::Type& type,
                                                           const std::string& assetBundleName,
                                                           const std::string& assetName,
                                                           const AssetCallback& assetLoaded,
                                                           Priority priority) {
    const bool needsName = &type != &platform::TypeOf<platform::Bundle>();
    if (assetBundleName.empty() || (needsName && assetName.empty())) {
        return AnswerAtOnce(assetLoaded, {assetBundleName, assetName, kCodeInvalidRequest});
    }
    const auto process =
        std::make_shared<LoadProcess>(AssetType::Asset, assetBundleName, assetName, priority);
    process->type = &type;
    process->Listen(assetLoaded);
    return Request(process);
}

AssetBundleLoader::WaitHandle AssetBundleLoader::LoadAssetBundle(const std::string& assetBundleName,
                                                                 const AssetCallback& assetLoaded,
                                                                 Priority priority) {
    return LoadAsset<platform::Bundle>(assetBundleName, "", assetLoaded, priority);
}

AssetBundleLoader::WaitHandle AssetBundleLoader::Initialize(bool force,
                                                            const LoadCallback& loadDone) {
    if (!force && IsInitialized()) {
        return AnswerAtOnce(loadDone, {kManifestID, kManifestID, 0});
    }
    const auto process =
        std::make_shared<LoadProcess>(AssetType::Manifest, kManifestID, kManifestID, Priority{});
    process->Listen(loadDone);
    return Request(process);
}

AssetBundleLoader::WaitHandle AssetBundleLoader::Request(const Process& wanted) {
    if (const Process existing = GetLoadProcess(*wanted)) {
        existing->Listen(wanted->listeners.front());
        existing->priority = std::max(existing->priority, wanted->priority);
        return existing;
    }
    if (wanted->kind == AssetType::Manifest) {
        StartProcess(wanted);
        return wanted;
    }
    wanted->timeCreated = ++_internalCounter;
    _loadQueue.push_back(wanted);
    OnProgressChanged();
    ProcessQueue(wanted->priority != Priority::Instant && _startDelayed && _loadProcesses.empty());
    return wanted;
}

AssetBundleLoader::Process AssetBundleLoader::GetLoadProcess(const LoadProcess& wanted) const {
    for (const auto* list : {&_loadProcesses, &_loadQueue}) {
        for (const Process& process : *list) {
            if (process->kind == wanted.kind && process->type == wanted.type &&
                process->bundleName == wanted.bundleName &&
                process->assetName == wanted.assetName) {
                return process;
            }
        }
    }
    return nullptr;
}

void AssetBundleLoader::ProcessQueue(bool delayed) {
    if (_recursiveQueuePrevention) {
        return;
    }
    Log::Info("[AssetBundleLoader.ProcessQueue] delayed: {}", platform::Strings::FromBool(delayed));
    if (delayed && Owner().IsActiveInHierarchy()) {
        if (!_delayRoutine) {
            _delayRoutine = StartRoutine(ProcessQueueDelayed());
        }
        return;
    }
    _delayRoutine.Stop();
    SortQueue();
    _recursiveQueuePrevention = true;
    while (!_loadQueue.empty() && (ActiveProgressCount() < MaxConcurrentProcesses() ||
                                   CanRunInstantly(*_loadQueue.front()))) {
        const Process next = _loadQueue.front();
        _loadQueue.erase(_loadQueue.begin());
        StartProcess(next);
    }
    _recursiveQueuePrevention = false;
}

Routine AssetBundleLoader::ProcessQueueDelayed() {
    co_await NextFrame();
    Log::Info("[AssetBundleLoader.ProcessQueueDelayed]");
    _delayRoutine = {};
    ProcessQueue(false);
}

void AssetBundleLoader::SortQueue() {
    std::ranges::sort(_loadQueue, std::less(), [this](const Process& process) {
        const bool isInstant = process->priority == Priority::Instant;
        const bool mustWait = !isInstant && !CanRunInstantly(*process);
        return std::tuple(mustWait, -static_cast<std::int64_t>(process->priority),
                          process->timeCreated);
    });
}

bool AssetBundleLoader::CanRunInstantly(const LoadProcess& process) const {
    if (process.assetName.empty()) {
        return false;
    }
    const AssetBundleManager* manager = AssetBundleManager::InstanceQuery();
    const std::string& bundle = process.bundleName;
    return process.priority == Priority::Instant ||
           std::ranges::count(_loadProcesses, bundle, &LoadProcess::bundleName) > 0 ||
           (manager &&
            (manager->IsLoadingAssetBundle(bundle) || manager->IsAssetBundleLoaded(bundle)));
}

void AssetBundleLoader::StartProcess(const Process& process) {
    Log::Info("[AssetBundleLoader.StartProcess] [{}] {}", Time::FrameCount(), process->ToString());
    Owner().SetActive(true);
    if (!Owner().IsActiveInHierarchy()) {
        return Conclude(process, kCodeCouldNotStart, Then::Stay);
    }
    process->routine = StartRoutine(RunProcess(process));
    if (!process->done) {
        _loadProcesses.push_back(process);
        OnProgressChanged();
        SetIsLoading(true);
    }
}

Routine AssetBundleLoader::RunProcess(Process process) {
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    if (!manager) {
        co_return Conclude(process, kCodeAssetBundleManagerMissing, Then::RestartQueue);
    }
    std::shared_ptr<AssetBundleLoadOperation> operation;
    if (process->kind == AssetType::Manifest) {
        InitializeSourceURL();
        operation = manager->Initialize();
    } else {
        if (const WaitHandle manifest = Initialize(false, nullptr)) {
            co_await manifest;
        }
        if (!IsInitialized()) {
            co_return Conclude(process, kCodeNotInitialized, Then::RestartQueue);
        }
        operation =
            process->type
                ? manager->LoadAssetAsync(process->bundleName, process->assetName, *process->type)
                : manager->LoadLevelAsync(process->bundleName, process->assetName, false);
    }
    co_await Until([&] { return operation->IsDone(); });
    const auto* read = dynamic_cast<AssetBundleLoadAssetOperation*>(operation.get());
    Conclude(process, operation->Code(), Then::RestartQueue, read ? read->GetAsset() : nullptr);
}

void AssetBundleLoader::InitializeSourceURL() {
    if (URL().empty()) {
        SetURL(_assetBundlePathSet ? _assetBundlePathSet->URI() : _uriBuilder.URI());
    }
    Log::Info("[AssetBundleLoader.InitializeRoutine] URL: {}", URL());
}

void AssetBundleLoader::Conclude(Process process, int code, Then then, platform::Object* object) {
    std::erase(_loadProcesses, process);
    OnProgressChanged();
    SetIsLoading(!_loadProcesses.empty() || (then == Then::RestartQueue && !_loadQueue.empty()));
    process->done = true;

    const AssetLoadResult result{{process->bundleName, process->assetName, code},
                                 process->type,
                                 code == 0 ? object : nullptr};
    const bool isAsset = process->kind == AssetType::Asset;
    Log::Write(code == 0 ? LogType::Log : LogType::Warning,
               fmt::format("[AssetBundleLoader.LogResult] [{}]{}", Time::FrameCount(),
                           isAsset ? result.ToString() : result.LoadResult::ToString()));
    for (const AssetCallback& listener : std::exchange(process->listeners, {})) {
        Guarded([&] { listener(result); });
    }
    if (isAsset) {
        Guarded([&] { _assetLoaded.Raise(result); });
    } else if (process->kind == AssetType::Scene) {
        Guarded([&] { _sceneLoaded.Raise(result); });
    }
    if (then == Then::RestartQueue) {
        ProcessQueue(false);
    }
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
    std::vector<Process> stopped;
    if (queue) {
        stopped = std::exchange(_loadQueue, {});
    }
    if (bundles) {
        std::ranges::move(std::exchange(_loadProcesses, {}), std::back_inserter(stopped));
    }
    for (const Process& process : stopped) {
        process->routine.Stop();
    }

    // The callbacks come after the bundles are gone, so that what they ask for is not cleared too.
    const bool wasPrevented = std::exchange(_recursiveQueuePrevention, true);
    if (AssetBundleManager* manager = AssetBundleManager::InstanceQuery(); manager && bundles) {
        Guarded([&] { manager->Clear(removeManifest); });
    }
    for (const Process& process : stopped) {
        Conclude(process, kCodeStopped, Then::Stay);
    }
    _recursiveQueuePrevention = wasPrevented;

    OnProgressChanged();
    SetIsLoading(!_loadProcesses.empty());
    ProcessQueue(false);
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
    _progressChanged.Raise({ActiveProgressCount(), QueueProgressCount()});
}

void AssetBundleLoader::SetIsLoading(bool loading) {
    if (std::exchange(_isLoading, loading) != loading) {
        _isLoadingChanged.Raise(loading);
    }
}

void AssetBundleLoader::Describe(platform::TypeBuilder<AssetBundleLoader>& type) {
    using Self = AssetBundleLoader;
    type.Field("_assetBundlePathSet", &Self::_assetBundlePathSet)
        .Field("_uriBuilder", &Self::_uriBuilder)
        .Field("_maxConcurrentProcesses", &Self::_maxConcurrentProcesses)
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
