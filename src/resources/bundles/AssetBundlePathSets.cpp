/*
 * Works out where the bundle folders lie and hands that to the bundle manager. The subclasses
 * differ only in URI: one points into the installed content, the other picks a builder by
 * platform. Set carries the result over and has to be called before the reads that should use it.
 */
#include "resources/bundles/AssetBundlePathSets.h"

#include "content_framework/localisation/loading/LocalisationLoaderLocalDirectory.h"
#include "platform/reflect/TypeBuilder.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/registry/ResourceManager.h"

#include <algorithm>

namespace orvanta {

// Without a manager nothing happens, and the location is not kept for later. The manager appends
// the platform's folder, so URI has to give the parent folder.
void AssetBundlePathSet::Set() {
    if (AssetBundleManager* manager = AssetBundleManager::Instance()) {
        manager->SetBaseDownloadingURL(URI());
    }
}

void AssetBundlePathSet::Describe(platform::TypeBuilder<AssetBundlePathSet>& type) {
    type.Property("URI", &AssetBundlePathSet::URI).Handler("Set", &AssetBundlePathSet::Set);
}

std::string AssetBundlePathSetLM::URI() const {
    return ResourceManager::GetResourceFilePath("assetbundles/");
}

// An item with an empty platform list matches nothing.
bool AssetBundlePathSetURIBuilder::Item::HasPlatform(RuntimePlatform runtimePlatform) const {
    return std::ranges::count(_runtimePlatforms, runtimePlatform) > 0;
}

void AssetBundlePathSetURIBuilder::Item::Describe(platform::TypeBuilder<Item>& type) {
    type.Field("_runtimePlatforms", &Item::_runtimePlatforms)
        .Field("_uriBuilder", &Item::_uriBuilder);
}

// The first matching item wins, so order matters: with items for {Android, IOS} and {IOS}, iOS
// takes the first. A platform that no item lists gets the common builder.
std::string AssetBundlePathSetURIBuilder::GetURI(RuntimePlatform runtimePlatform) const {
    for (const Item& item : _items) {
        if (item.HasPlatform(runtimePlatform)) {
            return item.URUBuilder().URI();
        }
    }
    return _uriBuilder.URI();
}

void AssetBundlePathSetURIBuilder::Describe(
    platform::TypeBuilder<AssetBundlePathSetURIBuilder>& type) {
    type.Base<AssetBundlePathSet>()
        .Field("_uriBuilderEditor", &AssetBundlePathSetURIBuilder::_uriBuilderEditor)
        .Field("_uriBuilder", &AssetBundlePathSetURIBuilder::_uriBuilder)
        .Field("_items", &AssetBundlePathSetURIBuilder::_items);
}

void URIBuilderSet::Describe(platform::TypeBuilder<URIBuilderSet>& type) {
    type.Field("_loader", &URIBuilderSet::_loader)
        .Field("_localFolder", &URIBuilderSet::_localFolder)
        .Handler("Apply", &URIBuilderSet::Apply);
}

}
