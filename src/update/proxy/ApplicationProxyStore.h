#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Keeps the proxy settings in the preferences, and their passwords in the password store.
class ApplicationProxyStore final : public platform::Component {
public:
    void Created() override { Load(); }

    void Load();
    void Store();

    static void Describe(platform::TypeBuilder<ApplicationProxyStore>& type);
};

}
