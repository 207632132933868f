/*
 * Declares the component behind the overview's links and galleries, which keeps the resource
 * object it has fetched.
 */
#pragma once

#include "platform/scene/Component.h"
#include "resources/objects/ROMain.h"

#include <memory>
#include <string>

namespace orvanta {

class GalleryManager;

/// The overview's links and galleries.
class ChapterMainResources final : public platform::Component {
public:
    /// Null while the content has not been read.
    const ROMain* Resource();

    void OpenLinkYoutube();
    void OpenLinkFacebook();
    void ShowGallery(const std::string& galleryName);
    // The text is the key for GetGallery and differs from the method's name.
    void OpenGalleryQuenby() { ShowGallery("galleryProtection"); }
    void OpenGalleryRecycle() { ShowGallery("galleryRecycling"); }

    // Fetches early, because the handlers do not fetch for themselves.
    void FirstUpdate() override { Resource(); }

    static void Describe(platform::TypeBuilder<ChapterMainResources>& type);

private:
    Ref<GalleryManager> _galleryManager;
    std::shared_ptr<const ROMain> _resource;
};

}
