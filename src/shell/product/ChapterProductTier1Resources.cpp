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
    _resource =
        FetchResource<ROProductTier1>(ResourceObjectHelper::GetResourceDefinitionProductTier1());
    _currentProduct = _resource ? _resource->GetProduct(EnumName(product)) : nullptr;
    if (!_currentProduct) {
        return;
    }
    if (_argumentManager) {
        _argumentManager->Initialize(_currentProduct->Arguments());
    }
    ShowTitle(_currentProduct->Title());
    Elements::SetActive(_goGalleryButton, _currentProduct->Gallery().has_value());
    if (_objectCarrousel) {
        _objectCarrousel->Initialize(_currentProduct->CarrouselItems());
    }
}

void ChapterProductTier1Resources::LoadAssetBundle(platform::Transform* parent) {
    if (_currentProduct) {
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
    if (const Gallery* gallery =
            _resource && _galleryManager ? _resource->GetGallery(galleryName) : nullptr) {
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
