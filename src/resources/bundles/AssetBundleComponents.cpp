/*
 * Connects scene components to AssetBundleLoader: each Instantiate sends a request together with a
 * handler of its own, and the handler turns the answer into events. FirstUpdate can start the
 * request, as can a call from outside. AssetBundleObject also owns what it places, and has to drop
 * its copy before placing another and when the bundles are cleared. The scene and whole bundle
 * requesters keep nothing of what was loaded and only report how it went.
 */
#include "resources/bundles/AssetBundleComponents.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/services/Strings.h"
#include "resources/bundles/AssetBundleManager.h"

namespace orvanta {

void AssetBundleRequester::FirstUpdate() {
    // With the flag off, nothing is loaded until something calls the Instantiate handler.
    if (_instantiateOnStart) {
        Instantiate();
    }
}

void AssetBundleRequester::Describe(platform::TypeBuilder<AssetBundleRequester>& type) {
    type.Field("_instantiateOnStart", &AssetBundleRequester::_instantiateOnStart)
        .Handler("Instantiate", &AssetBundleRequester::Instantiate);
}

void AssetBundleItemRequester::Describe(platform::TypeBuilder<AssetBundleItemRequester>& type) {
    using Self = AssetBundleItemRequester;
    type.Base<AssetBundleRequester>()
        .Field("_assetBundleName", &Self::_assetBundleName)
        .Field("_assetName", &Self::_assetName)
        .Field("_priority", &Self::_priority)
        .Field("_loadFailed", &Self::_loadFailed)
        .Property("AssetBundleName", &Self::AssetBundleName, &Self::SetAssetBundleName)
        .Property("AssetName", &Self::AssetName, &Self::SetAssetName)
        .Property("Priority", &Self::Priority, &Self::SetPriority);
}

void AssetBundleObject::Instantiate() {
    // The old copy goes at once rather than when the answer comes, so nothing is shown while the
    // load runs or after it has failed.
    DestroyInstance();
    if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) {
        loader->LoadAsset<platform::Template>(_assetBundleName, _assetName,
                                              {this, &AssetBundleObject::HandleAssetInstatiated},
                                              _priority);
    }
}

void AssetBundleObject::DestroyInstance() {
    // The member is emptied before the destruction starts, so code that runs during it finds no
    // instance.
    platform::Destroy(std::exchange(_instance, nullptr));
}

void AssetBundleObject::HandleAssetInstatiated(const AssetLoadResult& result) {
    const auto* original = result.As<platform::Template>();
    // Covers a failed load as well as an asset that is not a template.
    if (!original) {
        return _loadFailed.Raise();
    }
    // Checked before anything is placed, with the names from the answer, as the component's own
    // names may have been changed since the request. A refusal is only logged and does not raise
    // the failure event.
    if (IsInsideCopyOf(result.AssetBundleName, result.AssetName)) {
        return Log::Error("[{}] {} of bundle {} is not placed inside a copy of itself", ToString(),
                          result.AssetName, result.AssetBundleName);
    }
    // Two requests in a row are both answered.
    DestroyInstance();
    _instance = platform::Instantiate(original->Root(), &GetTransform());
    // Objects inside the new copy compare their own answers with this pair, which is how the
    // nesting is stopped.
    _placed = {result.AssetBundleName, result.AssetName};
    // Once the manager is gone, at quit or when it was removed, no clearing can come.
    if (AssetBundleManager* manager = AssetBundleManager::Instance()) {
        manager->AssetBundlessCleared.AddOnce(this, &AssetBundleObject::HandleAssetsCleared);
    }
    // Raised last, so that listeners find the instance set and its clearing arranged.
    _instantiated.Raise(_instance);
}

bool AssetBundleObject::IsInsideCopyOf(const std::string& bundle, const std::string& asset) const {
    using platform::Strings;
    // A copy is placed below its placer, so the placer of any copy around this object is found
    // among its ancestors. Say P places template T, and T holds an object that asks for T again:
    // the walk from that object passes the root of the copy, reaches P, finds T noted there and
    // answers true.
    for (const platform::Transform* above = GetTransform().Parent(); above;
         above = above->Parent()) {
        for (const AssetBundleObject* placer : above->Owner().GetComponents<AssetBundleObject>()) {
            // The instance is tested first because the noted names outlast a destroyed copy. An
            // object that lies below the placer but beside its copy is not stopped. Names are
            // compared without regard to case, so a different spelling does not get round the
            // check.
            if (placer->_instance && GetTransform().IsBelow(placer->_instance->GetTransform()) &&
                Strings::EqualsIgnoreCase(placer->_placed.first, bundle) &&
                Strings::EqualsIgnoreCase(placer->_placed.second, asset)) {
                return true;
            }
        }
    }
    return false;
}

void AssetBundleObject::Describe(platform::TypeBuilder<AssetBundleObject>& type) {
    type.Base<AssetBundleItemRequester>()
        .Field("_instantiated", &AssetBundleObject::_instantiated)
        .Property("Instance", &AssetBundleObject::Instance)
        .Handler("DestroyInstance", &AssetBundleObject::DestroyInstance)
        .Handler("HandleAssetsCleared", &AssetBundleObject::HandleAssetsCleared);
}

void AssetBundleScene::Instantiate() {
    if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) {
        loader->LoadScene(_assetBundleName, _assetName, false,
                          {this, &AssetBundleScene::HandleSceneLoad}, _priority);
    }
}

void AssetBundleScene::HandleSceneLoad(const LoadResult& result) {
    (result.Code == 0 ? _loadSuccess : _loadFailed).Raise();
}

void AssetBundleScene::Describe(platform::TypeBuilder<AssetBundleScene>& type) {
    type.Base<AssetBundleItemRequester>()
        .Field("_loadAdditive", &AssetBundleScene::_loadAdditive)
        .Field("_loadSuccess", &AssetBundleScene::_loadSuccess)
        .Property("LoadAdditive", &AssetBundleScene::LoadAdditive,
                  &AssetBundleScene::SetLoadAdditive);
}

void AssetBundleDirect::Instantiate() {
    if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) {
        // A failure is told at once, and its listeners may write the list.
        for (const PairStringPriority& item : std::vector(_items)) {
            // Every item is answered on its own, so three items lead to three events, some of
            // which may be failures. There is no event for the whole list.
            loader->LoadAssetBundle(item.Key(), {this, &AssetBundleDirect::HandleAssetBundleLoaded},
                                    item.Value());
        }
    }
}

void AssetBundleDirect::HandleAssetBundleLoaded(const AssetLoadResult& result) {
    if (auto* bundle = result.As<platform::Bundle>()) {
        _assetBundleLoaded.Raise(bundle);
    } else {
        // The name is passed along because one handler serves all items, and a listener could not
        // otherwise tell which of them failed.
        _loadFailed.Raise(result.AssetBundleName);
    }
}

void AssetBundleDirect::Describe(platform::TypeBuilder<AssetBundleDirect>& type) {
    type.Base<AssetBundleRequester>()
        .Field("_items", &AssetBundleDirect::_items)
        .Field("_assetBundleLoaded", &AssetBundleDirect::_assetBundleLoaded)
        .Field("_loadFailed", &AssetBundleDirect::_loadFailed)
        .Property("Items", &AssetBundleDirect::Items, &AssetBundleDirect::SetItems);
}

void AssetBundleReinitialize::Reinitialize() {
    if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) {
        loader->ClearAll(true);
    }
}

void AssetBundleReinitialize::Describe(platform::TypeBuilder<AssetBundleReinitialize>& type) {
    type.Handler("Reinitialize", &AssetBundleReinitialize::Reinitialize);
}

}
