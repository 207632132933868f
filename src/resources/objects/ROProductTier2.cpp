/*
 * Tells verification which files and texts the tier 2 products depend on, and binds the fields of
 * both classes to names. Each reference here counts as optional, so asking for the required ones
 * gives an empty list and a missing datasheet cannot fail the object.
 */
#include "resources/objects/ROProductTier2.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

ResourceObject::ExternalResources ROProductTier2::GetExternalResourceLinks(
    ResourceVerifyImportance importance) const {
    if (importance == ResourceVerifyImportance::Required) {
        return {};
    }
    ExternalResources links;
    for (const Tier2Product& product : _products) {
        AddLanguageDependantPath(product.Datasheet(), links);
    }
    return links;
}

ResourceObject::LocalisationIDs ROProductTier2::GetLocalisationResourceLinks(
    ResourceVerifyImportance importance) const {
    if (importance == ResourceVerifyImportance::Required) {
        return {};
    }
    LocalisationIDs ids;
    for (const Tier2Product& product : _products) {
        ids.insert(ids.end(), {product.Datasheet(), product.Description(), product.Link()});
    }
    // Absent texts are dropped because the base class would report them as Invalid: a product with
    // a datasheet and a link but no description adds three entries and keeps two. A text that is
    // present but empty stays in the list.
    std::erase(ids, std::nullopt);
    return ids;
}

void Tier2Product::Describe(platform::TypeBuilder<Tier2Product>& type) {
    type.Field("_id", &Tier2Product::_id)
        .Field("_datasheet", &Tier2Product::_datasheet)
        .Field("_title", &Tier2Product::_title)
        .Field("_assetbundleName", &Tier2Product::_assetbundleName)
        .Field("_assetbundlePrefab", &Tier2Product::_assetbundlePrefab)
        .Field("_link", &Tier2Product::_link)
        .Field("_description", &Tier2Product::_description)
        .Field("_hasProductLink", &Tier2Product::_hasProductLink);
}

void ROProductTier2::Describe(platform::TypeBuilder<ROProductTier2>& type) {
    type.Field("_products", &ROProductTier2::_products);
}

}
