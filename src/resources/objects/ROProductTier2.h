/*
 * Holds the tier 2 products as read-only records and finds one by its ID. The text accessors
 * return references and the lookup a pointer into the object's own list, so these last no longer
 * than the resource object, and a caller must hold its shared pointer for as long as it uses them.
 */
#pragma once

#include "resources/registry/ResourceObject.h"

namespace orvanta {

/// One product. Datasheet, title, link and description are text IDs; an absent one hides its part
/// of the chapter.
class Tier2Product {
public:
    const OptionalText& ID() const { return _id; }
    const OptionalText& Datasheet() const { return _datasheet; }
    const OptionalText& Title() const { return _title; }
    const OptionalText& AssetBundleName() const { return _assetbundleName; }
    const OptionalText& AssetBundleTemplate() const { return _assetbundlePrefab; }
    const OptionalText& Link() const { return _link; }
    const OptionalText& Description() const { return _description; }
    bool HasProductLink() const { return _hasProductLink; }

    static void Describe(platform::TypeBuilder<Tier2Product>& type);

private:
    OptionalText _id;
    OptionalText _datasheet;
    OptionalText _title;
    OptionalText _assetbundleName;
    OptionalText _assetbundlePrefab;
    OptionalText _link;
    OptionalText _description;
    bool _hasProductLink = false;
};

/// chapter_tier2.json.
class ROProductTier2 final : public ResourceObject {
public:
    // The first match wins when two products share an ID, and null means that none matched. A
    // product without an ID is never found, not even by an empty one.
    const Tier2Product* GetProduct(std::string_view id) const { return FindByID(_products, id); }

    ExternalResources GetExternalResourceLinks(ResourceVerifyImportance importance) const override;
    LocalisationIDs GetLocalisationResourceLinks(
        ResourceVerifyImportance importance) const override;

    static void Describe(platform::TypeBuilder<ROProductTier2>& type);

private:
    std::vector<Tier2Product> _products;
};

}
