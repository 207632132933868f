#include "shell/product/ChapterProductTier2Resources.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "resources/registry/ResourceObjectHelper.h"
#include "shell/FetchResource.h"
#include "shell/navigation/Openers.h"
#include "shell/navigation/SceneStackInterface.h"

namespace orvanta {

void ChapterProductTier2Resources::Initialize(EProductType product) {
    _resource =
        FetchResource<ROProductTier2>(ResourceObjectHelper::GetResourceDefinitionProductTier2());
    _currentProduct = _resource ? _resource->GetProduct(EnumName(product)) : nullptr;
    if (_resource) {
        UpdateElements();
    }
}

void ChapterProductTier2Resources::LoadAssetBundle(platform::Transform* parent) {
    if (_currentProduct) {
        ChapterProductResources::LoadAssetBundle(_currentProduct->AssetBundleName(),
                                                 _currentProduct->AssetBundleTemplate(), parent);
    }
}

void ChapterProductTier2Resources::UpdateElements() {
    // The buttons' hooks may clear the resources and start the chapter again, so the product that
    // is shown is held until it has been shown.
    const auto resource = _resource;
    const Tier2Product* shown = _currentProduct;
    if (!shown) {
        Log::Error("[ChapterProductTier2Resources] No product found!");
        return;
    }
    ShowTitle(shown->Title());
    Elements::SetActive(_localisedTextContent, shown->Description().has_value());
    if (_localisedTextContent) {
        _localisedTextContent->SetID(shown->Description().value_or(""));
    }
    Elements::SetActive(_buttonAdditionalProducts, shown->HasProductLink());
    Elements::SetActive(_buttonDatasheet, shown->Datasheet().has_value());
    Elements::SetActive(_buttonLink, shown->Link().has_value());
}

void ChapterProductTier2Resources::OnDatasheetOpen() {
    if (_currentProduct) {
        OpenPDFHelper::OpenPDFLocalisedID(_currentProduct->Datasheet());
    } else {
        Log::Error("[ChapterProductTier2Resources.OnDatasheetOpen] No product found!");
    }
}

void ChapterProductTier2Resources::LoadAdditionalProductsScene() {
    SceneStackInterface::LoadProductStatic(EProductType::Additional);
}

void ChapterProductTier2Resources::OpenExernalLink() {
    if (_currentProduct) {
        OpenURLHelper::OpenURLLocalisedID(_currentProduct->Link());
    }
}

void ChapterProductTier2Resources::Describe(
    platform::TypeBuilder<ChapterProductTier2Resources>& type) {
    type.Base<ChapterProductResources>()
        .Field("_localisedTextContent", &ChapterProductTier2Resources::_localisedTextContent)
        .Field("_buttonAdditionalProducts",
               &ChapterProductTier2Resources::_buttonAdditionalProducts)
        .Field("_buttonDatasheet", &ChapterProductTier2Resources::_buttonDatasheet)
        .Field("_buttonLink", &ChapterProductTier2Resources::_buttonLink)
        .Handler("UpdateElements", &ChapterProductTier2Resources::UpdateElements)
        .Handler("OnDatasheetOpen", &ChapterProductTier2Resources::OnDatasheetOpen)
        .Handler("LoadAdditionalProductsScene",
                 &ChapterProductTier2Resources::LoadAdditionalProductsScene)
        .Handler("OpenExernalLink", &ChapterProductTier2Resources::OpenExernalLink);
}

}
