#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Lets wiring quit the app or open an address.
class ApplicationMethods final : public platform::Component {
public:
    static void ApplicationQuit();
    static void ApplicationOpenURL(const std::string& url);

    static void Describe(platform::TypeBuilder<ApplicationMethods>& type);
};

}
