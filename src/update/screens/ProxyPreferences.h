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
    using ProxyMode = ApplicationProxy::ProxyMode;
    using ProxyData = ApplicationProxy::ProxyData;

    void Created() override;
    void Removed() override;

    /// The model's callbacks. A change of data that the form does not show is ignored.
    void HandleProxyModeChanged(ProxyMode mode);
    void HandleCustomProxyChanged(const ProxyData& data, const WebProxy& proxy);
    void HandleSystemProxyChanged(const ProxyData& data, const WebProxy& proxy);
    /// Switching the last toggle off switches the current mode's on again.
    void HandleToggleProxyNone(bool value) { HandleToggle(value, ProxyMode::None); }
    void HandleToggleProxySystem(bool value) { HandleToggle(value, ProxyMode::System); }
    void HandleToggleProxyCustom(bool value) { HandleToggle(value, ProxyMode::Custom); }
    void HandleInputChanged() { SetData(); }
    /// Writes the inputs into the current mode's data.
    void SetData();
    /// Each toggle is on exactly when it names the mode.
    void SetToggles(ProxyMode mode);

    static void Describe(platform::TypeBuilder<ProxyPreferences>& type);

private:
    /// Of the properties of one input: false and null when the input is missing.
    using Input = Ref<platform::InputField> ProxyPreferences::*;
    template <Input input>
    static OptionalText InputText(const ProxyPreferences& form);
    template <Input input>
    static void SetInputText(ProxyPreferences& form, const OptionalText& text);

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
