#pragma once

#include "core/application/ApplicationHelper.h"
#include "core/lifecycle/SingletonComponent.h"
#include "platform/base/Log.h"
#include "platform/bundle/BundleManifest.h"
#include "resources/bundles/AssetBundleLoadOperations.h"

#include <unordered_map>

namespace orvanta {

/// A bundle in memory, and how often it has been asked for.
struct LoadedAssetBundle {
    /// Objects taken from the bundle live on.
    void Unload();

    std::shared_ptr<platform::Bundle> m_AssetBundle;
    int m_ReferencedCount = 1;
    Event<> AssetBundleUnloaded;
};

/// The words that bundle folders are named by.
class Utility {
public:
    /// Empty for a platform that has none.
    static std::string GetPlatformForAssetBundles(RuntimePlatform runtimePlatform);
    static std::string GetPlatformName() {
        return GetPlatformForAssetBundles(ApplicationHelper::GetRuntimePlatform());
    }
};

/// Keeps bundles in memory: reads them with their dependencies, maps variants and counts requests.
/// The app goes through AssetBundleLoader, which sees to it that the manifest is loaded first.
class AssetBundleManager final
    : public SingletonComponentNonNullablePersistent<AssetBundleManager> {
public:
    enum class LogMode { All = 0, JustErrors = 1 };
    /// Gives a bundle's own base location, or none.
    using OverrideBaseDownloadingURLDelegate =
        std::function<OptionalText(const std::string& bundleName)>;

    /// Clears the bundles and reads the manifest.
    std::shared_ptr<AssetBundleLoadManifestOperation> Initialize();
    std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(
        const std::string& assetBundleName, const std::string& assetName,
        const platform::Type& type);
    std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(const std::string& assetBundleName,
                                                             const std::string& levelName,
                                                             bool isAdditive);
    /// Takes back one request. The last one unloads the bundle and releases its dependencies.
    void UnloadAssetBundle(const std::string& assetBundleName);
    /// Unloads every bundle with all that was taken from it, and fails the pending operations.
    void Clear(bool removeManifest);

    /// Null while it or a dependency is being read, and, with `error` set, when one has failed.
    const LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName,
                                                  std::string& error) const;
    bool IsAssetBundleLoaded(const std::string& name) const {
        return _loadedAssetBundles.contains(name);
    }
    bool IsLoadingAssetBundle(const std::string& name) const {
        return _downloadingBundles.contains(name);
    }

    static std::string ManifestName();
    static bool IsManifest(const std::string& name) { return name == ManifestName(); }
    bool HasManifest() const { return _manifest != nullptr; }
    platform::BundleManifest* AssetBundleManifest() const { return _manifest; }
    void SetAssetBundleManifest(platform::BundleManifest* manifest) {
        _manifest = manifest;
        _variantsKnown = false;
    }

    const std::string& BaseDownloadingURL() const { return _baseDownloadingURL; }
    /// The platform's folder is appended.
    void SetBaseDownloadingURL(const std::string& url);
    const std::vector<std::string>& ActiveVariants() const { return _activeVariants; }
    void SetActiveVariants(std::vector<std::string> variants) {
        _activeVariants = std::move(variants);
    }

    LogMode logMode() const { return _logMode; }
    void SetLogMode(LogMode mode) { _logMode = mode; }

    void Update() override;
    /// Nothing steps the operations while it is off, so they end then, and it takes no more.
    void Deactivated() override;

    void Created() override { SingletonComponentHelper::IsValidSingleton(Instance(), this); }

    static void Describe(platform::TypeBuilder<AssetBundleManager>& type);

    Event<> AssetBundlessCleared;
    /// The first that answers decides.
    std::vector<OverrideBaseDownloadingURLDelegate> overrideBaseDownloadingURL;

private:
    template <class Operation, class... Arguments>
    std::shared_ptr<Operation> Request(const std::string& assetBundleName, const std::string& what,
                                       const Arguments&... arguments);
    void LoadAssetBundle(const std::string& name);
    void LoadAssetBundleInternal(const std::string& name);
    void LoadDependencies(const std::string& name);
    void UnloadAssetBundleInternal(const std::string& name);
    void UnloadDependencies(const std::string& name);
    void ProcessFinishedOperation(const AssetBundleDownloadOperation& download);
    /// Gives a bundle that has been read the loaded ones it needs, and itself to those that need
    /// it, which take it when they are next handed out.
    void LinkDependencies(const std::string& name);
    /// Gives the bundle the loaded ones among those it needs.
    void SetLoadedDependencies(const std::string& name) const;
    std::string GetAssetBundleBaseDownloadingURL(const std::string& name) const;
    /// Empty, which reads the bundle past the cache, for the manifest.
    std::string GetAssetBundleHash(const std::string& name) const;
    /// With their variants mapped.
    std::vector<std::string> GetAllDependencies(const std::string& name) const;
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    std::string RemapVariantName(const std::string& name) const;
    void Report(LogType type, std::string_view text) const;

    LogMode _logMode = LogMode::All;
    std::string _baseDownloadingURL;
    std::vector<std::string> _activeVariants;
    std::map<std::string, LoadedAssetBundle> _loadedAssetBundles;
    std::map<std::string, std::string> _downloadingErrors;
    std::set<std::string> _downloadingBundles;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> _inProgressOperations;
    std::map<std::string, std::vector<std::string>> _dependencies;
    /// The bundles that have been linked, by each bundle that they need.
    std::map<std::string, std::set<std::string>> _dependents;
    /// Loaded bundles that need one which was read after them, and have not been given it yet.
    mutable std::set<std::string> _unlinked;
    Shared<platform::BundleManifest> _manifest;
    /// The manifest's bundles named "base.variant", by their base in lower case, each with its
    /// variant, in the manifest's order; taken from it when a name is first mapped.
    mutable std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>>
        _variantsByBase;
    mutable bool _variantsKnown = false;
};

}
