/*
 * Acts when the reported moment equals the stored one; no hook reports None, so that value never
 * acts.
 */
#include "content_framework/RegistrationType.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void SelfRegistering::ActAt(RegistrationType moment) {
    if (moment == _registrationType) {
        Act();
    }
}

void SelfRegistering::Describe(platform::TypeBuilder<SelfRegistering>& type) {
    type.Field("_registrationType", &SelfRegistering::_registrationType);
}

}
