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
    const std::string& AssetBundleName() const { return _assetBundleName; }
    void SetAssetBundleName(const std::string& name) { _assetBundleName = name; }
    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(const std::string& name) { _assetName = name; }
    AssetBundleLoader::Priority Priority() const { return _priority; }
    void SetPriority(AssetBundleLoader::Priority priority) { _priority = priority; }

    static void Describe(platform::TypeBuilder<AssetBundleItemRequester>& type);

protected:
    std::string _assetBundleName;
    std::string _assetName;
    AssetBundleLoader::Priority _priority = AssetBundleLoader::Priority::Default;
    Event<> _loadFailed;
};

/// Places a copy of a bundle's template below itself, until the bundles are cleared. It places
/// nothing inside a copy of the same template, which would hold another copy, and so on.
class AssetBundleObject final : public AssetBundleItemRequester {
public:
    platform::SceneObject* Instance() const { return _instance; }
    SceneObjectArgumentEvent& Instantiated() { return _instantiated; }

    void Instantiate() override;
    void DestroyInstance();
    /// The copy goes with the bundles that it came from.
    void HandleAssetsCleared() { DestroyInstance(); }

    static void Describe(platform::TypeBuilder<AssetBundleObject>& type);

private:
    void HandleAssetInstatiated(const AssetLoadResult& result);
    /// Whether one above it placed that asset of that bundle, and it lies in the copy.
    bool IsInsideCopyOf(const std::string& bundle, const std::string& asset) const;

    SceneObjectArgumentEvent _instantiated;
    Ref<platform::SceneObject> _instance;
    /// The bundle and asset that the instance came from.
    std::pair<std::string, std::string> _placed;
};

/// Replaces the open scenes by one from a bundle.
class AssetBundleScene final : public AssetBundleItemRequester {
public:
    /// Only kept: the load is never additive.
    bool LoadAdditive() const { return _loadAdditive; }
    void SetLoadAdditive(bool additive) { _loadAdditive = additive; }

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
    const std::vector<PairStringPriority>& Items() const { return _items; }
    void SetItems(const std::vector<PairStringPriority>& items) { _items = items; }
    AssetBundleArgumentEvent& AssetBundleLoaded() { return _assetBundleLoaded; }
    /// With the bundle's name.
    StringArgumentEvent& LoadFailed() { return _loadFailed; }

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
