/*
 * Lists what the main chapter refers to, so that files and texts can be checked. Gallery files go
 * out as external resources, while the two links and the gallery titles go out as text IDs; a
 * check for required resources gets neither.
 */
#include "resources/objects/ROMain.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

ResourceObject::ExternalResources ROMain::GetExternalResourceLinks(
    ResourceVerifyImportance importance) const {
    if (importance == ResourceVerifyImportance::Required) {
        return {};
    }
    ExternalResources links;
    for (const Gallery& gallery : _galleries) {
        gallery.AddFilesTo(links);
    }
    return links;
}

ResourceObject::LocalisationIDs ROMain::GetLocalisationResourceLinks(
    ResourceVerifyImportance importance) const {
    if (importance == ResourceVerifyImportance::Required) {
        return {};
    }
    // The two links come first and are added without a test for being set.
    LocalisationIDs ids = {_linkFacebook, _linkYoutube};
    for (const Gallery& gallery : _galleries) {
        for (const GalleryItem& item : gallery.Items()) {
            // Only the title is taken here, since the path is already covered by AddFilesTo.
            ids.push_back(item.Title());
        }
    }
    return ids;
}

void ROMain::Describe(platform::TypeBuilder<ROMain>& type) {
    type.Field("_linkFacebook", &ROMain::_linkFacebook)
        .Field("_linkYoutube", &ROMain::_linkYoutube)
        .Field("_eulaVersion", &ROMain::_eulaVersion)
        .Field("_eulaUrl", &ROMain::_eulaUrl)
        .Field("_galleries", &ROMain::_galleries);
}

}
