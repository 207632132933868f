/*
 * Tells videos from pictures by file extension and collects the files that gallery items refer to.
 * The path is a text ID, so the type can change with the current language.
 */
#include "resources/objects/Gallery.h"

#include "content_framework/localisation/AppLocalisationHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"

#include <algorithm>

namespace orvanta {

EGalleryType GalleryItem::Type() const {
    const std::string path =
        AppLocalisationHelper::GetCurrentLocalisedText(_path.value_or("")).value_or("");
    // The extensions are in lower case and ends_with minds case, so without this "Tour.MP4" would
    // count as an image. An empty path matches no extension and is an image too.
    const std::string lowerCase = platform::Strings::ToLower(path);
    const bool isVideo = std::ranges::any_of(
        VideoExtensions, [&](const char* extension) { return lowerCase.ends_with(extension); });
    return isVideo ? EGalleryType::Video : EGalleryType::Image;
}

void Gallery::AddFilesTo(ResourceObject::ExternalResources& links) const {
    for (const GalleryItem& item : _items) {
        ResourceObject::AddLanguageDependantPath(item.Path(), links);
    }
}

void GalleryItem::Describe(platform::TypeBuilder<GalleryItem>& type) {
    type.Field("_path", &GalleryItem::_path)
        .Field("_title", &GalleryItem::_title)
        .Field("_link", &GalleryItem::_link);
}

void Gallery::Describe(platform::TypeBuilder<Gallery>& type) {
    type.Field("_id", &Gallery::_id).Field("_items", &Gallery::_items);
}

}
