#pragma once

#include "platform/scene/Component.h"
#include "update/proxy/ApplicationProxy.h"

namespace orvanta {

class ApplicationProxyStore;
class UpdateLogic;

/// The dialog around the proxy form.
class ProxyPopup final : public platform::Component {
public:
    void Show();
    void Hide();
    /// Stores the settings and checks for an update with them.
    void Save();
    /// Restores the settings that it was shown with.
    void Discard();

    static void Describe(platform::TypeBuilder<ProxyPopup>& type);

private:
    struct Backup {
        ApplicationProxy::ProxyMode mode;
        ApplicationProxy::ProxyData system;
        ApplicationProxy::ProxyData custom;
    };

    Ref<platform::SceneObject> _panel;
    Ref<UpdateLogic> _updateLogic;
    Ref<ApplicationProxyStore> _applicationProxyStore;
    std::optional<Backup> _backup;
};

}
