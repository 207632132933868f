/*
 * Declares the base of the product chapters. A derived class chooses the product in Initialize,
 * and its LoadAssetBundle passes that product's names to the protected overload, which does the
 * loading.
 */
#pragma once

#include "platform/scene/Component.h"
#include "resources/EProductType.h"

namespace orvanta {

class AssetBundleLoader;
class MenuBarControlsInterface;
struct AssetLoadResult;

/// Fills a product chapter from the content, and loads its model.
class ChapterProductResources : public platform::Component {
public:
    virtual void Initialize(EProductType product) = 0;
    virtual void LoadAssetBundle(platform::Transform* parent) = 0;

    AssetBundleLoader* BundleLoader();

    static void Describe(platform::TypeBuilder<ChapterProductResources>& type);

protected:
    // An override of the public overload hides this one in the derived class, so it has to be
    // called there with the base class's name.
    void LoadAssetBundle(const OptionalText& assetBundleName, const OptionalText& assetName,
                         platform::Transform* parent);
    void ShowTitle(const OptionalText& id);

private:
    void HandleAssetBundleLoaded(const AssetLoadResult& result);

    // Where the model goes once it has arrived; null until the first load.
    Ref<platform::Transform> _assetBundleParent;
    Ref<AssetBundleLoader> _bundleLoader;
    Ref<MenuBarControlsInterface> _menuBarControl;
    Event<> _modelLoaded;
    Event<> _modelFailed;
};

}
