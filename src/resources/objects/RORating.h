#pragma once

#include "resources/registry/ResourceObject.h"

namespace orvanta {

/// rating.json: the store links, which are text IDs, and how often the reminder shows.
class RORating final : public ResourceObject {
public:
    const OptionalText& AppStoreLink() const { return _appStoreLink; }
    const OptionalText& PlayStoreLink() const { return _playStoreLink; }
    int IntervallInMin() const { return _intervallInMin; }

    LocalisationIDs GetLocalisationResourceLinks(
        ResourceVerifyImportance importance) const override;

    static void Describe(platform::TypeBuilder<RORating>& type);

private:
    OptionalText _appStoreLink;
    OptionalText _playStoreLink;
    int _intervallInMin = 0;
};

}
