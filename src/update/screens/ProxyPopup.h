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
    Ref<platform::SceneObject> _panel;
    Ref<UpdateLogic> _updateLogic;
    Ref<ApplicationProxyStore> _applicationProxyStore;
    /// The settings as they were shown, when there were any.
    bool _hasBackupData = false;
    ApplicationProxy::ProxyMode _mode = ApplicationProxy::ProxyMode::None;
    ApplicationProxy::ProxyData _systemProxyData;
    ApplicationProxy::ProxyData _customProxyData;
};

}
