/*
 * Exposes two static calls, quitting and opening an address, as handlers that pass straight on to
 * the platform.
 */
#include "core/application/ApplicationMethods.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Opener.h"

namespace orvanta {

void ApplicationMethods::ApplicationQuit() {
    platform::Runtime::RequestQuit();
}

void ApplicationMethods::ApplicationOpenURL(const std::string& url) {
    platform::Opener::OpenUrl(url);
}

void ApplicationMethods::Describe(platform::TypeBuilder<ApplicationMethods>& type) {
    // The strings are the names by which wiring finds the handlers, so they must stay stable.
    type.Handler("ApplicationQuit", &ApplicationMethods::ApplicationQuit)
        .Handler("ApplicationOpenURL", &ApplicationMethods::ApplicationOpenURL);
}

}
