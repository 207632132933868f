#pragma once

#include "platform/base/Asset.h"
#include "resources/EProductType.h"
#include "resources/objects/Gallery.h"

namespace orvanta {

namespace platform {
class Texture2D;
}

enum class ArgumentAction { Gallery = 1, Scene = 2 };

/// A sales argument's button. Its title is a text ID.
class Argument {
public:
    const OptionalText& Title() const { return _title; }
    ArgumentAction Action() const { return _action; }
    /// A gallery's ID, or the name of a chapter.
    const OptionalText& Args() const { return _args; }

    static void Describe(platform::TypeBuilder<Argument>& type);

private:
    OptionalText _title;
    ArgumentAction _action{};
    OptionalText _args;
};

/// A picture that leads to another product chapter.
class CarrouselItem {
public:
    const OptionalText& ID() const { return _id; }
    const OptionalText& ImagePath() const { return _image; }
    const OptionalText& Title() const { return _title; }

    /// Absent, with a logged error, when the ID names no product.
    std::optional<EProductType> Type() const;
    /// Stays in the picture cache until its user unloads it by ImagePath.
    Shared<platform::Texture2D> Image() const;

    static void Describe(platform::TypeBuilder<CarrouselItem>& type);

private:
    OptionalText _id;
    OptionalText _image;
    OptionalText _title;
};

/// A product area. Its ID is the name of an EProductType.
class Tier1Product {
public:
    const OptionalText& ID() const { return _id; }
    const OptionalText& Title() const { return _title; }
    const OptionalText& AssetBundleName() const { return _assetbundleName; }
    const OptionalText& AssetBundleTemplate() const { return _assetbundlePrefab; }
    const OptionalText& Gallery() const { return _gallery; }
    /// A null in the file stays an empty place, apart from an argument that has nothing set.
    const std::vector<std::optional<Argument>>& Arguments() const { return _arguments; }
    const std::vector<CarrouselItem>& CarrouselItems() const { return _carrousel; }

    static void Describe(platform::TypeBuilder<Tier1Product>& type);

private:
    OptionalText _id;
    OptionalText _title;
    OptionalText _assetbundleName;
    OptionalText _assetbundlePrefab;
    OptionalText _gallery;
    std::vector<std::optional<Argument>> _arguments;
    std::vector<CarrouselItem> _carrousel;
};

/// chapter_tier1.json.
class ROProductTier1 final : public ResourceObject {
public:
    const std::vector<Tier1Product>& Products() const { return _products; }

    const Tier1Product* GetProduct(std::string_view id) const { return FindByID(_products, id); }
    const Gallery* GetGallery(std::string_view id) const { return FindByID(_galleries, id); }

    ExternalResources GetExternalResourceLinks(ResourceVerifyImportance importance) const override;
    LocalisationIDs GetLocalisationResourceLinks(
        ResourceVerifyImportance importance) const override;

    static void Describe(platform::TypeBuilder<ROProductTier1>& type);

private:
    std::vector<Tier1Product> _products;
    std::vector<Gallery> _galleries;
};

}
