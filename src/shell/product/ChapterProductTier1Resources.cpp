/*
 * Fills a tier 1 chapter with one product: its arguments, title, gallery button and carrousel.
 * Initialize must run first, because it finds the gallery manager and sets the resource and
 * product that the other methods read. Until then, or after a failed lookup, loading the model and
 * opening a gallery do nothing. Galleries are looked up by name in the same resource, for the
 * product's own gallery as well as for an argument's button.
 */
#include "shell/product/ChapterProductTier1Resources.h"

#include "content_framework/Elements.h"
#include "platform/base/Enum.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "resources/objects/Gallery.h"
#include "resources/registry/ResourceObjectHelper.h"
#include "shell/FetchResource.h"
#include "shell/chapter/GalleryManager.h"
#include "shell/product/ArgumentManager.h"
#include "shell/product/CreateObjectCarrousel.h"

namespace orvanta {

void ChapterProductTier1Resources::Initialize(EProductType product) {
    _galleryManager = platform::FindComponent<GalleryManager>();
    // What is copied and switched on below may clear the resources and start the chapter again, so
    // the product that is shown is held until it has been shown.
    const auto resource =
        FetchResource<ROProductTier1>(ResourceObjectHelper::GetResourceDefinitionProductTier1());
    // The product is looked up by the name of its enum value, so the names in the content have to
    // match those in the enum.
    const Tier1Product* shown = resource ? resource->GetProduct(EnumName(product)) : nullptr;
    // Both members are set even when the lookup fails, so a product from an earlier call does not
    // linger. They belong together, as the product comes out of this resource.
    _resource = resource;
    _currentProduct = shown;
    if (!shown) {
        return;
    }
    if (_argumentManager) {
        _argumentManager->Initialize(shown->Arguments());
    }
    ShowTitle(shown->Title());
    // The button is shown only for a product that names a gallery; for others it is switched off.
    Elements::SetActive(_goGalleryButton, shown->Gallery().has_value());
    if (_objectCarrousel) {
        _objectCarrousel->Initialize(shown->CarrouselItems());
    }
}

void ChapterProductTier1Resources::LoadAssetBundle(platform::Transform* parent) {
    if (_currentProduct) {
        // The base class has to be named, as this override hides the overload with three
        // parameters.
        ChapterProductResources::LoadAssetBundle(_currentProduct->AssetBundleName(),
                                                 _currentProduct->AssetBundleTemplate(), parent);
    }
}

void ChapterProductTier1Resources::OnShowTier1Gallery() {
    if (_currentProduct && _currentProduct->Gallery()) {
        ShowGallery(*_currentProduct->Gallery());
    }
}

void ChapterProductTier1Resources::ShowGallery(const std::string& galleryName) {
    // The local copy holds the resource, and with it the gallery, while its items are being shown,
    // even if the member is replaced meanwhile.
    const auto resource = _resource;
    if (const Gallery* gallery =
            resource && _galleryManager ? resource->GetGallery(galleryName) : nullptr) {
        _galleryManager->Initialize(gallery->Items());
    }
}

void ChapterProductTier1Resources::Describe(
    platform::TypeBuilder<ChapterProductTier1Resources>& type) {
    type.Base<ChapterProductResources>()
        .Field("_argumentManager", &ChapterProductTier1Resources::_argumentManager)
        .Field("_objectCarrousel", &ChapterProductTier1Resources::_objectCarrousel)
        .Field("_goGalleryButton", &ChapterProductTier1Resources::_goGalleryButton)
        .Handler("OnShowTier1Gallery", &ChapterProductTier1Resources::OnShowTier1Gallery)
        .Handler("ShowGallery", &ChapterProductTier1Resources::ShowGallery);
}

}
