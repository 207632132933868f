/*
 * Connects the overview's buttons to the main resource object. Resource fetches that object and
 * keeps it, while the link and gallery handlers use just the kept pointer and do nothing as long
 * as it is null. Galleries are looked up by name and their items handed to the GalleryManager,
 * which makes its own copy.
 */
#include "shell/chapter/ChapterMainResources.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "resources/objects/Gallery.h"
#include "resources/registry/ResourceObjectHelper.h"
#include "shell/FetchResource.h"
#include "shell/chapter/GalleryManager.h"
#include "shell/navigation/Openers.h"

namespace orvanta {

// A failed fetch is not remembered, so each call tries again until one succeeds; after that the
// same object is returned.
const ROMain* ChapterMainResources::Resource() {
    if (!_resource) {
        _resource = FetchResource<ROMain>(ResourceObjectHelper::GetResourceDefinitionMain());
    }
    return _resource.get();
}

void ChapterMainResources::OpenLinkYoutube() {
    if (_resource) {
        OpenURLHelper::OpenURLLocalisedID(_resource->LinkYoutube());
    }
}

void ChapterMainResources::OpenLinkFacebook() {
    // Logged before the null check, so a press without content leaves a trace too, with an empty
    // type name.
    Log::Info("[ChapterMainResources.OpenLinkFacebook] _resource: {}",
              _resource ? platform::NameOf(typeid(*_resource)) : "");
    if (_resource) {
        OpenURLHelper::OpenURLLocalisedID(_resource->LinkFacebook());
    }
}

void ChapterMainResources::ShowGallery(const std::string& galleryName) {
    // The conditional covers both pointers: without a resource or a gallery manager the lookup is
    // skipped, and an unknown name ends the same way.
    if (const Gallery* gallery =
            _resource && _galleryManager ? _resource->GetGallery(galleryName) : nullptr) {
        _galleryManager->Initialize(gallery->Items());
    }
}

void ChapterMainResources::Describe(platform::TypeBuilder<ChapterMainResources>& type) {
    type.Field("_galleryManager", &ChapterMainResources::_galleryManager)
        .Handler("OpenLinkYoutube", &ChapterMainResources::OpenLinkYoutube)
        .Handler("OpenLinkFacebook", &ChapterMainResources::OpenLinkFacebook)
        .Handler("ShowGallery", &ChapterMainResources::ShowGallery)
        .Handler("OpenGalleryQuenby", &ChapterMainResources::OpenGalleryQuenby)
        .Handler("OpenGalleryRecycle", &ChapterMainResources::OpenGalleryRecycle);
}

}
