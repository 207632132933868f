/*
 * Steps the loading of bundles, scenes, assets and the manifest. Update answers true while it
 * wants another step, IsDone tells a waiting routine that the result stands, and Code gives that
 * result as a number. Download operations produce a bundle, while the others wait for one through
 * PollBundle, which asks the manager anew at each step and so needs it to exist until the bundle
 * is there. Errors go through the virtual Fail, and a stored error ends the operation.
 */
#include "resources/bundles/AssetBundleLoadOperations.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "resources/bundles/AssetBundleManager.h"

namespace orvanta {

using platform::Bundle;

std::shared_ptr<Bundle> AssetBundleLoadOperation::PollBundle() {
    // A failed operation does not ask again, so its first error is neither replaced nor logged
    // twice from here.
    if (!_error.empty()) {
        return nullptr;
    }
    const AssetBundleManager* manager = AssetBundleManager::InstanceQuery();
    std::string error = manager ? "" : "AssetBundleManager instance missing";
    const LoadedAssetBundle* loaded =
        manager ? manager->GetLoadedAssetBundle(_assetBundleName, error) : nullptr;
    if (!error.empty()) {
        Fail(error);
    }
    // Null without an error means that the bundle is still on its way, and callers try again at
    // their next step.
    return loaded ? loaded->m_AssetBundle : nullptr;
}

bool AssetBundleDownloadOperation::Update() {
    // The flag lets FinishDownload run only once, as it takes the bundle out of the request. It is
    // set even when no bundle came out, and the error then tells the two outcomes apart.
    if (!_done && DownloadIsDone()) {
        _assetBundle = FinishDownload();
        _done = true;
    }
    return !_done;
}

std::shared_ptr<Bundle> AssetBundleDownloadFromWebOperation::FinishDownload() {
    if (auto bundle = _www.TakeBundle(AssetBundleName())) {
        return bundle;
    }
    Fail(_www.Error().empty() ? fmt::format("{} is not a valid asset bundle.", AssetBundleName())
                              : _www.Error());
    return nullptr;
}

void AssetBundleLoadLevelOperation::Fail(std::string error) {
    Log::Error("[AssetBundleLoadLevelOperation.IsDone] asd: {} asd: {} _error: {}",
               AssetBundleName(), _levelName, error);
    AssetBundleLoadOperation::Fail(std::move(error));
}

bool AssetBundleLoadLevelOperation::Update() {
    using platform::LoadSceneMode;
    // The scene load starts only once the bundle is in memory, and the request keeps it from being
    // started twice.
    if (!m_Request && PollBundle()) {
        m_Request = platform::Scenes::LoadAsync(
            _levelName, _isAdditive ? LoadSceneMode::Additive : LoadSceneMode::Single);
        if (!m_Request) {
            Fail(fmt::format("Scene {} can not be loaded from bundle {}", _levelName,
                             AssetBundleName()));
        }
    }
    // Stepping ends as soon as the scene load has begun. IsDone follows the request from there, so
    // the operation can be finished with its steps and still not be done.
    return !m_Request && Error().empty();
}

int AssetBundleLoadLevelOperation::Code() const {
    // A scene load that fails after it has begun leaves no error text, so the request has to be
    // asked as well.
    return m_Request && m_Request->Failed() ? -1 : AssetBundleLoadOperation::Code();
}

void AssetBundleLoadAssetOperation::Fail(std::string error) {
    Log::Error(
        "[AssetBundleLoadAssetOperation.IsDone] _assetBundleName: {} _assetName: {} _error: {}",
        AssetBundleName(), _assetName, error);
    AssetBundleLoadOperation::Fail(std::move(error));
}

bool AssetBundleLoadAssetOperation::Update() {
    const auto bundle = _read ? nullptr : PollBundle();
    if (!bundle) {
        // Reached while the bundle is awaited, after an error and after the read. Only the first
        // of these asks for another step.
        return !IsDone();
    }
    // Set before the outcome is known, so there is one attempt only, even if it yields nothing.
    _read = true;
    if (IsAssetBundleDownload()) {
        _object = bundle.get();
    } else if (const auto path = bundle->FindAsset(_assetName)) {
        _object = Read(*bundle, *path);
    } else {
        Fail(fmt::format("Asset {} not in AssetBundle {}", _assetName, AssetBundleName()));
    }
    return false;
}

int AssetBundleLoadAssetOperation::Code() const {
    if (!Error().empty()) {
        return kCodeError;
    }
    // An object that was found in the bundle but could not be read sets no error. It shows only
    // here, as kCodeNotRead.
    return _object ? 0 : kCodeNotRead;
}

platform::Object* AssetBundleLoadAssetOperation::Read(Bundle& bundle, const std::string& path) {
    return bundle.Load(_type, path);
}

bool AssetBundleLoadManifestOperation::Update() {
    // The base step calls the Read below once the bundle is there, so a manifest is parsed and
    // handed to the manager within the same step.
    const bool waiting = AssetBundleLoadAssetOperation::Update();
    if (!Error().empty()) {
        return false;
    }
    AssetBundleManager* manager = AssetBundleManager::InstanceQuery();
    if (!manager) {
        Fail("AssetBundleManager instance missing");
        return false;
    }
    if (_manifest) {
        // It is the manager's rather than the bundle's, since it outlasts a Clear.
        manager->SetAssetBundleManifest(std::exchange(_manifest, nullptr));
        return false;
    }
    return waiting;
}

platform::Object* AssetBundleLoadManifestOperation::Read(Bundle& bundle, const std::string& path) {
    try {
        _manifest = platform::BundleManifest::Parse(bundle.ReadOrThrow(path));
        return _manifest;
    } catch (const platform::DataError& error) {
        // No error is stored, so the operation ends with kCodeNotRead, and the manager is not
        // given a manifest.
        Log::Error("[AssetBundleLoadManifestOperation] {}: {}", path, error.what());
        return nullptr;
    }
}

}
