/*
 * Registers the component types of the resources part with the type registry, after those of the
 * rendering part.
 */
#include "resources/ResourcesTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "rendering/RenderingTypes.h"
#include "resources/bundles/AssetBundleComponents.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/bundles/AssetBundlePathSets.h"
#include "resources/bundles/UILoadProgress.h"
#include "resources/content/ResourceCheck.h"
#include "resources/pictures/SpriteResourceLoader.h"
#include "resources/registry/ResourceManagerInterface.h"

namespace orvanta {

void RegisterResourcesTypes(platform::TypeRegistry& types) {
    RegisterRenderingTypes(types);

    types.Add<ResourceCheck>().Add<ResourceManagerInterface>().Add<SpriteResourceLoader>();

    // The abstract AssetBundleRequester and AssetBundleItemRequester are not added here. The types
    // that derive from them name them as bases in their own Describe, so a new requester has to do
    // both: be added here and name its base.
    types.Add<AssetBundleDirect>()
        .Add<AssetBundleLoader>()
        .Add<AssetBundleManager>()
        .Add<AssetBundleObject>()
        .Add<AssetBundlePathSet>()
        .Add<AssetBundlePathSetLM>()
        .Add<AssetBundlePathSetURIBuilder>()
        .Add<AssetBundleReinitialize>()
        .Add<AssetBundleScene>()
        .Add<UILoadProgress>()
        .Add<URIBuilderSet>();
}

}
