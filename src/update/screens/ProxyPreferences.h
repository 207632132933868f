#pragma once

#include "platform/scene/Component.h"
#include "update/proxy/ApplicationProxy.h"

namespace orvanta {

namespace platform {
class InputField;
class Toggle;
}

/// The proxy form. It edits the model directly, and stores nothing.
class ProxyPreferences final : public platform::Component {
public:
    void Created() override;

    /// Writes the inputs into the current mode's data.
    void SetData();

    static void Describe(platform::TypeBuilder<ProxyPreferences>& type);

private:
    using ProxyMode = ApplicationProxy::ProxyMode;

    std::array<std::pair<platform::Toggle*, ProxyMode>, 3> Toggles() const;
    void HandleToggle(bool value, ProxyMode mode);
    void ShowModel();

    Ref<platform::Toggle> _toggleNone;
    Ref<platform::Toggle> _toggleSystem;
    Ref<platform::Toggle> _toggleCustom;
    Ref<platform::InputField> _inputUsername;
    Ref<platform::InputField> _inputPassword;
    Ref<platform::InputField> _inputAddress;
    Ref<platform::InputField> _inputPort;
    Ref<platform::SceneObject> _systemProxyTogglePanel;
    bool _ignoreUIChanges = false;
};

}
