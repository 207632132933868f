/*
 * Carries the part of a product chapter that does not depend on the kind of product: setting the
 * header and loading the model. A derived class supplies the bundle and asset names; the loader
 * answers through HandleAssetBundleLoaded, which places the model and raises one of two events.
 */
#include "shell/product/ChapterProductResources.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/services/Strings.h"
#include "resources/bundles/AssetBundleLoader.h"
#include "resources/bundles/LoadResults.h"
#include "shell/FindOnce.h"
#include "shell/navigation/MenuBarControls.h"

namespace orvanta {

AssetBundleLoader* ChapterProductResources::BundleLoader() {
    return FindOnce(_bundleLoader);
}

void ChapterProductResources::LoadAssetBundle(const OptionalText& assetBundleName,
                                              const OptionalText& assetName,
                                              platform::Transform* parent) {
    // The loader comes last in the test, so it is looked up only when both names are there.
    // Returning here raises neither the loaded nor the failed event.
    if (platform::Strings::NullOrEmpty(assetBundleName) ||
        platform::Strings::NullOrEmpty(assetName) || !BundleLoader()) {
        return;
    }
    // The callback gets only the result, so the parent has to wait in a member. It is set before
    // the request, so that it is ready whenever the answer comes.
    _assetBundleParent = parent;
    // The callback ends with this component, so a model for a chapter that was left goes nowhere.
    BundleLoader()->LoadAsset<platform::Template>(
        *assetBundleName, *assetName, {this, &ChapterProductResources::HandleAssetBundleLoaded},
        AssetBundleLoader::Priority::Default);
}

void ChapterProductResources::ShowTitle(const OptionalText& id) {
    if (_menuBarControl) {
        _menuBarControl->SetHeaderLocalised(id);
    }
}

void ChapterProductResources::HandleAssetBundleLoaded(const AssetLoadResult& result) {
    Log::Info("[ChapterProductResources.HandleAssetBundleLoaded] arg {}", result.ToString());
    const auto* model = result.As<platform::Template>();
    // The model is placed before the loaded event is raised, so listeners find it in the scene. A
    // result that holds no template counts as failed, and one of the two events is raised for
    // every answer.
    if (model) {
        platform::Instantiate(model->Root(), _assetBundleParent);
    }
    (model ? _modelLoaded : _modelFailed).Raise();
}

void ChapterProductResources::Describe(platform::TypeBuilder<ChapterProductResources>& type) {
    type.Field("_bundleLoader", &ChapterProductResources::_bundleLoader)
        .Field("_menuBarControl", &ChapterProductResources::_menuBarControl)
        .Field("_modelLoaded", &ChapterProductResources::_modelLoaded)
        .Field("_modelFailed", &ChapterProductResources::_modelFailed)
        .Handler("Initialize", &ChapterProductResources::Initialize);
}

}
