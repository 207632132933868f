/*
 * Reports the two store links as optional references and binds the rating's fields to names.
 */
#include "resources/objects/RORating.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

ResourceObject::LocalisationIDs RORating::GetLocalisationResourceLinks(
    ResourceVerifyImportance importance) const {
    if (importance == ResourceVerifyImportance::Required) {
        return {};
    }
    // Unlike the tier 2 products, absent links are not dropped here, so each missing one is
    // reported as Invalid.
    return {_appStoreLink, _playStoreLink};
}

void RORating::Describe(platform::TypeBuilder<RORating>& type) {
    type.Field("_appStoreLink", &RORating::_appStoreLink)
        .Field("_playStoreLink", &RORating::_playStoreLink)
        .Field("_intervallInMin", &RORating::_intervallInMin);
}

}
