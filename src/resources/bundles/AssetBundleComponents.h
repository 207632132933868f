#pragma once

#include "core/values/Pair.h"
#include "resources/bundles/AssetBundleLoader.h"

namespace orvanta {

namespace platform {
class Bundle;
}

using PairStringPriority = Pair<std::string, AssetBundleLoader::Priority>;
using AssetBundleArgumentEvent = Event<platform::Bundle*>;

/// Base of the components that let a scene load from bundles. Without a loader they do nothing.
class AssetBundleRequester : public platform::Component {
public:
    virtual void Instantiate() = 0;
    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<AssetBundleRequester>& type);

private:
    bool _instantiateOnStart = true;
};

/// Asks for one named thing of one bundle.
class AssetBundleItemRequester : public AssetBundleRequester {
public:
    static void Describe(platform::TypeBuilder<AssetBundleItemRequester>& type);

protected:
    std::string _assetBundleName;
    std::string _assetName;
    AssetBundleLoader::Priority _priority = AssetBundleLoader::Priority::Default;
    Event<> _loadFailed;
};

/// Places a copy of a bundle's template below itself, until the bundles are cleared.
class AssetBundleObject final : public AssetBundleItemRequester {
public:
    platform::SceneObject* Instance() const { return _instance; }
    void Instantiate() override;
    void DestroyInstance();

    static void Describe(platform::TypeBuilder<AssetBundleObject>& type);

private:
    void HandleAssetInstatiated(const AssetLoadResult& result);

    SceneObjectArgumentEvent _instantiated;
    Ref<platform::SceneObject> _instance;
};

/// Replaces the open scenes by one from a bundle.
class AssetBundleScene final : public AssetBundleItemRequester {
public:
    void Instantiate() override;

    static void Describe(platform::TypeBuilder<AssetBundleScene>& type);

private:
    void HandleSceneLoad(const LoadResult& result);

    bool _loadAdditive = false;
    Event<> _loadSuccess;
};

/// Loads whole bundles.
class AssetBundleDirect final : public AssetBundleRequester {
public:
    void Instantiate() override;

    static void Describe(platform::TypeBuilder<AssetBundleDirect>& type);

private:
    void HandleAssetBundleLoaded(const AssetLoadResult& result);

    std::vector<PairStringPriority> _items;
    AssetBundleArgumentEvent _assetBundleLoaded;
    StringArgumentEvent _loadFailed;
};

/// Forgets all bundles and the manifest, as is needed after a content update.
class AssetBundleReinitialize final : public platform::Component {
public:
    void Reinitialize();

    static void Describe(platform::TypeBuilder<AssetBundleReinitialize>& type);
};

}
