#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/io/URIBuilder.h"
#include "core/lifecycle/SingletonComponent.h"
#include "resources/bundles/LoadResults.h"

#include <unordered_map>

namespace orvanta {

class AssetBundleManager;
class AssetBundlePathSet;
namespace platform {
template <class T>
const Type& TypeOf();
}

/// The way to load anything from bundles. Requests wait in a queue by priority; those for the same
/// thing share one process, and each callback is called once, after the wait handle is done.
class AssetBundleLoader final : public SingletonComponentNullablePersistent<AssetBundleLoader> {
    using Self = AssetBundleLoader;

public:
    static constexpr const char* ManifestID = "manifest";
    static constexpr int CodeDefault = 1;
    static constexpr int CodeInvalidRequest = -100;
    static constexpr int CodeStopped = -110;
    static constexpr int CodeCouldNotStart = -120;
    static constexpr int CodeAssetBundleManagerMissing = -130;
    static constexpr int CodeNotInitialized = -140;
    static constexpr int CodeAssetRequestNull = -200;
    static constexpr int CodeSceneRequestNull = -300;

    enum class AssetType { Manifest = 0, Asset = 1, Scene = 2 };
    enum class Priority { Low = 10, Default = 20, High = 30, Instant = 40 };
    /// Null for a request that was answered at once.
    using WaitHandle = std::shared_ptr<const platform::Operation>;
    using LoadCallback = Callback<const LoadResult&>;
    using AssetCallback = Callback<const AssetLoadResult&>;

    /// The scene always replaces the open ones.
    WaitHandle LoadScene(const std::string& assetBundleName, const std::string& assetName,
                         bool loadAdditive, const LoadCallback& assetLoaded, Priority priority);
    /// Include TypeBuilder.h.
    template <class T>
    WaitHandle LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                         const AssetCallback& assetLoaded, Priority priority) {
        return LoadAsset(platform::TypeOf<T>(), assetBundleName, assetName, assetLoaded, priority);
    }
    WaitHandle LoadAssetBundle(const std::string& assetBundleName, const AssetCallback& assetLoaded,
                               Priority priority);
    /// Loads the manifest. The other requests do so by themselves.
    WaitHandle Initialize(bool force, const LoadCallback& loadDone);

    /// These end requests with CodeStopped. What their callbacks ask for is served afterwards.
    void ClearAll(bool removeManifest);
    void ClearQueue();
    void ClearAssetBundles(bool removeManifest);

    static bool IsInitialized();
    static std::string URL();
    static void SetURL(const std::string& url);
    int MaxConcurrentProcesses() const { return std::max(_maxConcurrentProcesses, 1); }
    /// Whether an idle loader waits a frame, so that the frame's requests are sorted together.
    bool StartDelayed() const { return _startDelayed; }
    void SetStartDelayed(bool delayed);
    int ActiveProgressCount() const { return static_cast<int>(_loadProcesses.size()); }
    int QueueProgressCount() const { return static_cast<int>(_loadQueue.size()); }
    /// Counts one more process and answers its number.
    unsigned InternalCounter() { return ++_internalCounter; }

    LoadResultArgumentEvent& SceneLoaded() { return _sceneLoaded; }
    AssetLoadResultArgumentEvent& AssetLoaded() { return _assetLoaded; }
    BoolArgumentEvent& IsLoadingChanged() { return _isLoadingChanged; }
    ProgressStateArgumentEvent& ProgressChanged() { return _progressChanged; }

    void Created() override { SingletonComponentHelper::IsValidSingleton(Instance(), this); }
    /// Takes up what was asked for while it was switched off.
    void Activated() override;
    /// Switched off, it ends every request with CodeStopped, as their routines end with it.
    void Deactivated() override;
    void Removed() override { StopAll(); }

    static void Describe(platform::TypeBuilder<AssetBundleLoader>& type);

private:
    struct LoadProcess;
    using Process = std::shared_ptr<LoadProcess>;
    using Method = Routine (AssetBundleLoader::*)(Process);
    /// How often requests made later may start ahead of a waiting one before it goes first.
    static constexpr unsigned kMaxTimesPassed = 32;
    enum class ConcludeFlags { None = 0, RemoveProcess = 1, RestartQueue = 2, Default = 3 };

    WaitHandle LoadAsset(const platform::Type& type, const std::string& assetBundleName,
                         const std::string& assetName, const AssetCallback& assetLoaded,
                         Priority priority);
    /// Joins an equal process, or else queues this one.
    WaitHandle Request(const Process& wanted);
    void QueueProcess(const Process& process);
    Process GetLoadProcess(const LoadProcess& wanted) const;
    /// Never lowers it.
    static void SetHigherPriority(LoadProcess& process, Priority priority);

    /// `arrived` is the request that has just been queued, if that is what runs the queue.
    void ProcessQueue(bool delayed, const LoadProcess* arrived = nullptr);
    bool MayStart(const LoadProcess& process) const;
    Routine ProcessQueueDelayed();
    void SortQueue();
    bool CanRunInstantly(const LoadProcess& process) const;
    void StartProcess(const Process& process);
    void InitializeSourceURL();
    Routine InitializeRoutine(Process process);
    Routine LoadObjectAsync(Process process);
    Routine InitializeLevelAsync(Process process);
    /// The steps that a load from a bundle shares: the manifest first, then the operation that
    /// `start` asks of the manager (`requestNull` when it gives none), concluded by `conclude`.
    template <class Start, class Conclude>
    Routine LoadAfterManifest(Process process, int requestNull, Start start, Conclude conclude);

    void Clear(bool queue, bool bundles, bool removeManifest);
    /// Without touching the bundles. What the callbacks ask for waits in the queue.
    void StopAll();
    void StopQueued();
    void StopRunning(const std::vector<Process>& running);
    void StopProcess(const Process& process, ConcludeFlags flags);
    void RemoveProcess(const Process& process, ConcludeFlags flags);
    void ConcludeGeneral(const Process& process, int code, ConcludeFlags flags);
    void ConcludeManifestLoad(const Process& process, LoadResult& result, int code,
                              ConcludeFlags flags);
    void ConcludeAssetLoad(const Process& process, AssetLoadResult& result, int code,
                           platform::Object* object, ConcludeFlags flags);
    void ConcludeSceneLoad(const Process& process, LoadResult& result, int code,
                           ConcludeFlags flags);
    void ConcludeProcess(const Process& process, ConcludeFlags flags);
    void OnProgressChanged();
    ProgressState GetProgressState() const;
    static void LogResult(const std::string& text, int code);
    static bool HasFlag(ConcludeFlags flags, ConcludeFlags flag) {
        return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
    }
    void SetIsLoading(bool loading);

    Ref<AssetBundlePathSet> _assetBundlePathSet;
    URIBuilder _uriBuilder;
    int _maxConcurrentProcesses = 1;
    bool _startDelayed = true;
    LoadResultArgumentEvent _sceneLoaded;
    AssetLoadResultArgumentEvent _assetLoaded;
    BoolArgumentEvent _isLoadingChanged;
    ProgressStateArgumentEvent _progressChanged;

    std::vector<Process> _loadProcesses;
    std::vector<Process> _loadQueue;
    /// The processes of both lists by what they load, so that a request finds its equal at once.
    std::unordered_map<std::string, std::weak_ptr<LoadProcess>> _listed;
    std::optional<bool> _isLoading;
    RoutineHandle _delayRoutine;
    unsigned _internalCounter = 0;
    bool _recursiveQueuePrevention = false;
};

}
