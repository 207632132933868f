/*
 * Loads asset bundles by name, counts how often they are asked for and unloads them when the count
 * falls to zero. A request maps the name to an active variant, starts the reads for the bundle and
 * its dependencies, and returns an operation that joins _inProgressOperations. Update steps that
 * list; a finished read either enters _loadedAssetBundles and is linked with its dependencies, or
 * leaves a text in _downloadingErrors. GetLoadedAssetBundle answers from those maps. Bundles other
 * than the manifest are refused until a manifest is set, so Initialize comes first.
 */
#include "resources/bundles/AssetBundleManager.h"

#include "core/io/FileIOHelper.h"
#include "platform/base/Files.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"
#include "platform/services/TextEncoding.h"
#include "resources/content/ContentPath.h"

#include <algorithm>

namespace orvanta {
namespace {

using platform::Strings;

// Shared by Request and Deactivated, so an operation refused while off and one cut short by
// switching off fail with the same text.
constexpr const char* kSwitchedOff = "AssetBundleManager switched off";

/// Empty for a name that would leave the base location.
std::string LocationOf(std::string base, const std::string& name) {
    const std::string local = "file://";
    // The empty result is the refusal: LoadAssetBundleInternal records an error for it and starts
    // no read.
    if (!platform::IsConfinedPath(name)) {
        return {};
    }
    base = FileIOHelper::ToLocalPath(base);
    if (base.find("://") == base.npos) {
        return local + ResolveContentPath(base, name);
    }
    return FileIOHelper::PathCombine(base, platform::TextEncoding::ToPercent(name, "/"));
}

}

// The event comes after the bundle has let go, so listeners find it already unloaded.
// m_AssetBundle must not be null here.
void LoadedAssetBundle::Unload() {
    m_AssetBundle->Unload(false);
    AssetBundleUnloaded.RaiseGuarded(nullptr, "AssetBundleUnloaded");
}

std::string Utility::GetPlatformForAssetBundles(RuntimePlatform runtimePlatform) {
    switch (runtimePlatform) {
        case RuntimePlatform::Mac:
            return "OSX";
        case RuntimePlatform::Windows:
            return "Windows";
        case RuntimePlatform::IOS:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::Browser:
            return "WebGL";
        default:
            return {};
    }
}

// Clear(false) leaves the present manifest set, so HasManifest can stay true while the new one is
// being read.
std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize() {
    Clear(false);
    return Request<AssetBundleLoadManifestOperation>(
        ManifestName(), platform::BundleManifest::kAssetName, platform::TypeOf<platform::Asset>());
}

// Only the bundle name is mapped to a variant; the asset name and type go to the operation as
// given.
std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(
    const std::string& assetBundleName, const std::string& assetName, const platform::Type& type) {
    return Request<AssetBundleLoadAssetOperation>(assetBundleName, assetName, type);
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(
    const std::string& assetBundleName, const std::string& levelName, bool isAdditive) {
    return Request<AssetBundleLoadLevelOperation>(assetBundleName, levelName, isAdditive);
}

// Gives back an operation even when the request is refused; the caller learns of the refusal from
// the operation, which has then already failed and is not put in the list.
template <class Operation, class... Arguments>
std::shared_ptr<Operation> AssetBundleManager::Request(const std::string& assetBundleName,
                                                       const std::string& what,
                                                       const Arguments&... arguments) {
    Report(LogType::Log, fmt::format("Loading {} from {} bundle", what, assetBundleName));
    const std::string name = RemapVariantName(assetBundleName);
    const auto operation = std::make_shared<Operation>(name, what, arguments...);
    if (!IsActiveAndEnabled()) {
        // The loader reports the failure.
        operation->AssetBundleLoadOperation::Fail(kSwitchedOff);
    } else if (IsManifest(name) || HasManifest()) {
        // The reads are queued before the operation that needs them, so a single Update pass can
        // finish a read and then let the operation find the bundle.
        LoadAssetBundle(name);
        _inProgressOperations.push_back(operation);
    } else {
        Report(LogType::Error, "Manifest not loaded");
        operation->Fail("Manifest not loaded");
    }
    return operation;
}

void AssetBundleManager::LoadAssetBundle(const std::string& name) {
    LoadAssetBundleInternal(name);
    LoadDependencies(name);
}

// A bundle holds one count on a dependency however often it is requested itself. If A needs D and
// is requested again once both are loaded, A stands at 2 and D stays at 1; UnloadDependencies
// gives that one back when A goes.
void AssetBundleManager::LoadDependencies(const std::string& name) {
    // A bundle that came in as another's dependency has no record of its own yet.
    const bool isFirstRequest = !_dependencies.contains(name);
    if (isFirstRequest) {
        // The names are stored as mapped now, so the later release hits the same bundles even if
        // the active variants change in between.
        _dependencies[name] = GetAllDependencies(name);
    }
    for (const std::string& dependency : _dependencies[name]) {
        // One that has failed, or went with another bundle that needed it, is read again.
        if (isFirstRequest || !IsAssetBundleLoaded(dependency)) {
            LoadAssetBundleInternal(dependency);
        }
    }
}

// Ends in one of four ways: a loaded bundle gains a count, one being read is left alone, an
// unusable location leaves an error, and otherwise a read is queued.
void AssetBundleManager::LoadAssetBundleInternal(const std::string& name) {
    if (const auto loaded = _loadedAssetBundles.find(name); loaded != _loadedAssetBundles.end()) {
        ++loaded->second.m_ReferencedCount;
        return;
    }
    if (IsLoadingAssetBundle(name)) {
        return;
    }
    const std::string base = GetAssetBundleBaseDownloadingURL(name);
    const std::string lowerCase = Strings::ToLower(base);
    const std::string location = LocationOf(base, name);
    if (location.empty() || lowerCase.starts_with("odr://") || lowerCase.starts_with("res://")) {
        _downloadingErrors[name] = fmt::format("Bundle {} cannot be read through {}", name, base);
        return;
    }
    Report(LogType::Log, "Loading Asset Bundle " + name);
    const std::string hash = GetAssetBundleHash(name);
    // A failure from an earlier try has to go, or GetLoadedAssetBundle would go on reporting it
    // during the new read.
    _downloadingErrors.erase(name);
    _inProgressOperations.push_back(
        std::make_shared<AssetBundleDownloadFromWebOperation>(name, location, hash));
    // From here IsLoadingAssetBundle holds, which keeps a second request from queuing the same
    // read again.
    _downloadingBundles.insert(name);
}

// The name is mapped as in Request, so callers pass the same name to both. Dependencies are kept
// while the bundle still has counts or is being read. A bundle whose read failed is neither loaded
// nor loading, so its dependencies are released too.
void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    const std::string name = RemapVariantName(assetBundleName);
    UnloadAssetBundleInternal(name);
    if (!IsAssetBundleLoaded(name) && !IsLoadingAssetBundle(name)) {
        UnloadDependencies(name);
    }
}

void AssetBundleManager::UnloadDependencies(const std::string& name) {
    // Taking the record out makes the next request a first one again, which counts the
    // dependencies anew. A bundle that came in only as a dependency has no record, and nothing
    // happens.
    if (const auto record = _dependencies.extract(name)) {
        for (const std::string& dependency : record.mapped()) {
            UnloadAssetBundleInternal(dependency);
        }
    }
}

// A name that is not loaded is ignored, so the count cannot drop below zero.
void AssetBundleManager::UnloadAssetBundleInternal(const std::string& name) {
    const auto loaded = _loadedAssetBundles.find(name);
    if (loaded != _loadedAssetBundles.end() && --loaded->second.m_ReferencedCount == 0) {
        // The entry leaves the map before Unload raises its event, so a listener that asks sees
        // the bundle as not loaded and may request it again.
        _loadedAssetBundles.extract(loaded).mapped().Unload();
        Report(LogType::Log, name + " has been unloaded successfully");
    }
}

void AssetBundleManager::Clear(bool removeManifest) {
    // The members are emptied before their contents are unloaded or failed, so code called from
    // there cannot reach the old entries or disturb the loop. The bundle is unloaded directly,
    // without raising AssetBundleUnloaded.
    for (const auto& [name, loaded] : std::exchange(_loadedAssetBundles, {})) {
        loaded.m_AssetBundle->Unload(true);
    }
    for (const auto& operation : std::exchange(_inProgressOperations, {})) {
        // Passing the overrides by keeps a clear, which is no fault, out of the error log.
        operation->AssetBundleLoadOperation::Fail("Assets cleared");
    }
    _downloadingErrors.clear();
    _downloadingBundles.clear();
    _dependencies.clear();
    _dependents.clear();
    _unlinked.clear();
    if (removeManifest) {
        SetAssetBundleManifest(nullptr);
    }
    Report(LogType::Log, "Assets cleared");
    // Raised last, when the state is already reset, so a listener can start new requests.
    AssetBundlessCleared.RaiseGuarded(this, "AssetBundlessCleared");
}

// Looks the name up as given, so it must already be mapped. `error` is written only on a failure;
// null with `error` untouched means that a read is still running. The pointer refers to a map
// entry and holds until that bundle is unloaded or cleared.
const LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(
    const std::string& assetBundleName, std::string& error) const {
    std::vector<std::string> needed = {assetBundleName};
    if (const auto record = _dependencies.find(assetBundleName); record != _dependencies.end()) {
        needed.insert(needed.end(), record->second.begin(), record->second.end());
    }
    // The bundle itself comes first, and the first name that is not loaded ends the search. If A
    // is loaded, B is being read and C has failed, the result is null without an error until B is
    // in; only then is C's failure told.
    for (const std::string& name : needed) {
        if (const auto failure = _downloadingErrors.find(name);
            failure != _downloadingErrors.end()) {
            error = failure->second;
        } else if (!IsAssetBundleLoaded(name) && !IsLoadingAssetBundle(name)) {
            error = fmt::format("Bundle {} is not loaded", name);
        }
        if (!IsAssetBundleLoaded(name)) {
            return nullptr;
        }
    }
    // Reached only when all that is needed is loaded, so one linking here covers the dependencies
    // that came late.
    if (_unlinked.contains(assetBundleName)) {
        SetLoadedDependencies(assetBundleName);
    }
    return &_loadedAssetBundles.at(assetBundleName);
}

// The same word names the manifest bundle and the platform's folder: on Windows both are
// "windows". IsManifest compares exactly, so the lower case matters.
std::string AssetBundleManager::ManifestName() {
    return Strings::ToLower(Utility::GetPlatformName());
}

// Only later reads use the new location; those already queued keep the one they were made with.
void AssetBundleManager::SetBaseDownloadingURL(const std::string& url) {
    _baseDownloadingURL = FileIOHelper::PathCombine(url, ManifestName());
    Report(LogType::Log, "[BaseDownloadingURL] m_BaseDownloadingURL: " + _baseDownloadingURL);
}

void AssetBundleManager::Update() {
    // The loop runs over a copy, since stepping an operation may change the list. An operation
    // added meanwhile is first stepped at the next call.
    for (const auto& operation : std::vector(_inProgressOperations)) {
        // True from the operation means that it is still at work. If there was nothing to erase,
        // Clear or Deactivated took it out during this pass, and its result is dropped.
        if (operation->Update() || std::erase(_inProgressOperations, operation) == 0) {
            continue;
        }
        if (const auto* download = dynamic_cast<AssetBundleDownloadOperation*>(operation.get())) {
            ProcessFinishedOperation(*download);
        }
    }
}

// Loaded bundles and their counts stay; only pending work ends.
void AssetBundleManager::Deactivated() {
    for (const auto& operation : std::exchange(_inProgressOperations, {})) {
        operation->AssetBundleLoadOperation::Fail(kSwitchedOff);
        // A bundle whose read was cut is read again when it is next asked for.
        if (const auto* download = dynamic_cast<AssetBundleDownloadOperation*>(operation.get())) {
            _downloadingBundles.erase(download->AssetBundleName());
            _downloadingErrors[download->AssetBundleName()] = kSwitchedOff;
        }
    }
}

void AssetBundleManager::ProcessFinishedOperation(const AssetBundleDownloadOperation& download) {
    const std::string& name = download.AssetBundleName();
    // Done for success and failure alike; a name left here would block any later read of that
    // bundle.
    _downloadingBundles.erase(name);
    if (!download.AssetBundle()) {
        _downloadingErrors[name] = fmt::format("Failed downloading bundle {} from {}: {}", name,
                                               download.GetSourceURL(), download.Error());
        Report(LogType::Error, _downloadingErrors[name]);
        return;
    }
    // The new entry starts with a count of 1, which stands for the request that began the read.
    _loadedAssetBundles[name].m_AssetBundle = download.AssetBundle();
    LinkDependencies(name);
    Report(LogType::Log, fmt::format("AssetBundle {} available", name));
}

// Works for either order of arrival. If A needs B and A comes first, A is entered under B in
// _dependents; when B comes, A is found there and put in _unlinked, and GetLoadedAssetBundle links
// it.
void AssetBundleManager::LinkDependencies(const std::string& name) {
    for (const std::string& dependency : GetAllDependencies(name)) {
        _dependents[dependency].insert(name);
    }
    SetLoadedDependencies(name);
    // Those that need it take it when they are next handed out, so that a bundle whose many
    // dependencies arrive one by one is not linked again at each.
    for (const std::string& dependent : _dependents[name]) {
        // Entries in _dependents outlast an unload, so a dependent may be gone by now and is
        // checked first.
        if (dependent != name && IsAssetBundleLoaded(dependent)) {
            _unlinked.insert(dependent);
        }
    }
}

// The bundle must be loaded, or `at` throws. Dependencies still missing are left out and come in
// with a later linking.
void AssetBundleManager::SetLoadedDependencies(const std::string& name) const {
    std::vector<Ref<platform::Bundle>> bundles;
    for (const std::string& dependency : GetAllDependencies(name)) {
        if (IsAssetBundleLoaded(dependency)) {
            bundles.emplace_back(_loadedAssetBundles.at(dependency).m_AssetBundle.get());
        }
    }
    _loadedAssetBundles.at(name).m_AssetBundle->SetDependencies(std::move(bundles));
    _unlinked.erase(name);
}

std::string AssetBundleManager::GetAssetBundleBaseDownloadingURL(const std::string& name) const {
    // An answer may add or remove a delegate.
    for (const auto& ask : std::vector(overrideBaseDownloadingURL)) {
        if (const OptionalText answer = ask(name)) {
            return *answer;
        }
    }
    return _baseDownloadingURL;
}

std::string AssetBundleManager::GetAssetBundleHash(const std::string& name) const {
    return IsManifest(name) || !_manifest ? "" : _manifest->HashOf(name);
}

std::vector<std::string> AssetBundleManager::GetAllAssetBundlesWithVariant() const {
    return _manifest ? _manifest->BundlesWithVariant() : std::vector<std::string>{};
}

// The manifest bundle has no dependencies of its own, which lets it load before there is a
// manifest.
std::vector<std::string> AssetBundleManager::GetAllDependencies(const std::string& name) const {
    if (!_manifest || IsManifest(name)) {
        return {};
    }
    std::vector<std::string> names = _manifest->AllDependencies(name);
    for (std::string& dependency : names) {
        dependency = RemapVariantName(dependency);
    }
    return names;
}

// With "ui.hd" and "ui.sd" in the manifest and "sd" active, "ui", "UI" and "ui.hd" all give
// "ui.sd". If several variants are active, the manifest's order decides, not that of
// _activeVariants. A name without an active variant comes back unchanged.
std::string AssetBundleManager::RemapVariantName(const std::string& name) const {
    if (!_manifest) {
        return name;
    }
    // Each bundle that is named is mapped, the dependencies of each that is asked for too, so the
    // manifest's variants are gone through once, not once for each name.
    if (!_variantsKnown) {
        _variantsByBase.clear();
        for (const std::string& candidate : GetAllAssetBundlesWithVariant()) {
            const auto parts = Strings::Split(candidate, '.');
            _variantsByBase[Strings::ToLower(parts[0])].push_back({candidate, parts[1]});
        }
        _variantsKnown = true;
    }
    const auto candidates = _variantsByBase.find(Strings::ToLower(name.substr(0, name.find('.'))));
    if (candidates != _variantsByBase.end()) {
        for (const auto& [candidate, variant] : candidates->second) {
            // Active variants are compared at each call and not stored with the table, so changing
            // them needs no rebuild; only a new manifest does.
            if (std::ranges::count(_activeVariants, variant) > 0) {
                return candidate;
            }
        }
    }
    return name;
}

// Errors are written in both modes, other texts only under LogMode::All.
void AssetBundleManager::Report(LogType type, std::string_view text) const {
    if (type == LogType::Error || _logMode == LogMode::All) {
        Log::Write(type, fmt::format("[AssetBundleManager] {}", text));
    }
}

void AssetBundleManager::Describe(platform::TypeBuilder<AssetBundleManager>& type) {
    type.Field("_logMode", &AssetBundleManager::_logMode)
        .Field("_activeVariants", &AssetBundleManager::_activeVariants)
        .Property("BaseDownloadingURL", &AssetBundleManager::BaseDownloadingURL,
                  &AssetBundleManager::SetBaseDownloadingURL)
        .Property("HasManifest", &AssetBundleManager::HasManifest)
        .Handler("UnloadAssetBundle", &AssetBundleManager::UnloadAssetBundle)
        .Handler("Clear", &AssetBundleManager::Clear);
}

}
