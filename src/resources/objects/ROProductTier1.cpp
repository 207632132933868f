/*
 * Resolves carousel items to product types and pictures, and lists the files and texts that the
 * product chapter depends on. Both lists are built by walking the products first and the galleries
 * second, and both are empty for a check of required resources. Pictures come from the shared
 * ResourceManager, not from the items themselves.
 */
#include "resources/objects/ROProductTier1.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"
#include "resources/registry/ResourceManager.h"

namespace orvanta {

std::optional<EProductType> CarrouselItem::Type() const {
    for (const platform::EnumEntry& entry : platform::EnumEntries<EProductType>()) {
        // The ID has to equal the enum entry's name exactly, case included. An absent ID equals no
        // name, so it ends at the error below, logged as "".
        if (entry.name == _id) {
            return static_cast<EProductType>(entry.value);
        }
    }
    Log::Error("[CarrouselItem.Type] \"{}\" is not a product", _id.value_or(""));
    return std::nullopt;
}

Shared<platform::Texture2D> CarrouselItem::Image() const {
    ResourceManager* manager = ResourceManager::InstanceQuery();
    // Without a manager there is no picture, so callers must be ready for null.
    return manager ? manager->GetSprite(_image, false) : nullptr;
}

ResourceObject::ExternalResources ROProductTier1::GetExternalResourceLinks(
    ResourceVerifyImportance importance) const {
    if (importance == ResourceVerifyImportance::Required) {
        return {};
    }
    ExternalResources links;
    for (const Tier1Product& product : _products) {
        for (const CarrouselItem& item : product.CarrouselItems()) {
            // The second part, which RO24h fills with a region ID, stays empty here. The path is
            // used directly, without the language handling that gallery files get.
            links.push_back({item.ImagePath(), std::nullopt});
        }
    }
    for (const Gallery& gallery : _galleries) {
        gallery.AddFilesTo(links);
    }
    return links;
}

ResourceObject::LocalisationIDs ROProductTier1::GetLocalisationResourceLinks(
    ResourceVerifyImportance importance) const {
    if (importance == ResourceVerifyImportance::Required) {
        return {};
    }
    LocalisationIDs ids;
    for (const Tier1Product& product : _products) {
        ids.push_back(product.Title());
        for (const std::optional<Argument>& argument : product.Arguments()) {
            // Null places are kept in the list of arguments, so each one is tested before it is
            // read.
            if (argument) {
                ids.push_back(argument->Title());
            }
        }
    }
    for (const Gallery& gallery : _galleries) {
        for (const GalleryItem& item : gallery.Items()) {
            ids.insert(ids.end(), {item.Title(), item.Link()});
        }
    }
    // Unset and empty IDs are added above without a test and removed here in one go. A product
    // with a title, a null argument and one gallery item that has a title but no link gives three
    // entries, of which two remain.
    std::erase_if(ids, platform::Strings::NullOrEmpty);
    return ids;
}

void Argument::Describe(platform::TypeBuilder<Argument>& type) {
    type.Field("_title", &Argument::_title)
        .Field("_action", &Argument::_action)
        .Field("_args", &Argument::_args);
}

void CarrouselItem::Describe(platform::TypeBuilder<CarrouselItem>& type) {
    type.Field("_id", &CarrouselItem::_id)
        .Field("_image", &CarrouselItem::_image)
        .Field("_title", &CarrouselItem::_title);
}

void Tier1Product::Describe(platform::TypeBuilder<Tier1Product>& type) {
    // _gallery is registered as a text, the ID of a gallery, while the galleries themselves belong
    // to ROProductTier1.
    type.Field("_id", &Tier1Product::_id)
        .Field("_title", &Tier1Product::_title)
        .Field("_assetbundleName", &Tier1Product::_assetbundleName)
        .Field("_assetbundlePrefab", &Tier1Product::_assetbundlePrefab)
        .Field("_gallery", &Tier1Product::_gallery)
        .Field("_arguments", &Tier1Product::_arguments)
        .Field("_carrousel", &Tier1Product::_carrousel);
}

void ROProductTier1::Describe(platform::TypeBuilder<ROProductTier1>& type) {
    type.Field("_products", &ROProductTier1::_products)
        .Field("_galleries", &ROProductTier1::_galleries);
}

}
