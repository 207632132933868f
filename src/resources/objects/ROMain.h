/*
 * Holds the main chapter's links, agreement data and galleries, and reports the files and texts
 * they depend on.
 */
#pragma once

#include "resources/objects/Gallery.h"

namespace orvanta {

/// chapter_main.json: the overview's links and galleries, and the agreement. Links are text IDs.
class ROMain final : public ResourceObject {
public:
    const OptionalText& LinkFacebook() const { return _linkFacebook; }
    const OptionalText& LinkYoutube() const { return _linkYoutube; }
    int EulaVersion() const { return _eulaVersion; }
    const OptionalText& EulaUrl() const { return _eulaUrl; }

    // The result points to an entry of _galleries, so it must not be used after this object is
    // gone.
    const Gallery* GetGallery(std::string_view id) const { return FindByID(_galleries, id); }

    ExternalResources GetExternalResourceLinks(ResourceVerifyImportance importance) const override;
    LocalisationIDs GetLocalisationResourceLinks(
        ResourceVerifyImportance importance) const override;

    static void Describe(platform::TypeBuilder<ROMain>& type);

private:
    OptionalText _linkFacebook;
    OptionalText _linkYoutube;
    // Stays 0 when no version is filled in.
    int _eulaVersion = 0;
    OptionalText _eulaUrl;
    std::vector<Gallery> _galleries;
};

}
