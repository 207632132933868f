/*
 * Puts an editable view of the custom proxy in front of ApplicationProxy, the shared model. The
 * getters take a fresh snapshot from Data() on every call, so no setting is cached here. The
 * address, port and user name setters go through Write, which changes the model and then calls
 * Store. In the other direction, the Handle methods take a changed value and raise the matching
 * one-argument event.
 */
#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"
#include "update/proxy/ApplicationProxy.h"

namespace orvanta {

class ApplicationProxyStore;

/// A scene's access to the custom proxy. Every write is stored, and the password is masked.
class ApplicationProxyInterface final : public platform::Component {
public:
    void Created() override;

    OptionalText Address() const { return Data().Address; }
    void SetAddress(const OptionalText& address) {
        Write(&ApplicationProxy::SetCustomAddress, address);
    }
    int Port() const { return Data().Port; }
    void SetPort(int port) { Write(&ApplicationProxy::SetCustomPort, port); }
    OptionalText Username() const { return Data().Username; }
    void SetUsername(const OptionalText& username) {
        Write(&ApplicationProxy::SetCustomUsername, username);
    }
    OptionalText Password() const { return Data().Password; }
    /// A text of nothing but mask characters is the mask left as it was, and is ignored.
    void SetPassword(const OptionalText& password);

    void HandleAddressChanged(const OptionalText& address) { AddressChanged.Raise(address); }
    void HandlePortChanged(int port) { PortChanged.Raise(port); }
    void HandleUsernameChanged(const OptionalText& username) { UsernameChanged.Raise(username); }
    // The argument is the password as it came in. Listeners get what Masked makes of it, so
    // raising the argument itself would hand them the password.
    void HandlePasswordChanged(const OptionalText& password) {
        PasswordChanged.Raise(Masked(password));
    }
    void HandleUseProxyChanged(bool useProxy) { UseProxyChanged.Raise(useProxy); }

    static void Describe(platform::TypeBuilder<ApplicationProxyInterface>& type);

    StringArgumentEvent AddressChanged;
    IntArgumentEvent PortChanged;
    StringArgumentEvent UsernameChanged;
    StringArgumentEvent PasswordChanged;
    BoolArgumentEvent UseProxyChanged;

private:
    using ProxyData = ApplicationProxy::ProxyData;

    static ProxyData Data();
    // T is deduced from the setter alone, because decay_t keeps the value out of deduction. That
    // lets one template serve setters that take a reference and setters that take a plain value.
    template <class T>
    void Write(void (ApplicationProxy::*set)(T), const std::decay_t<T>& value) {
        // Without a model nothing is set, and nothing is stored either.
        if (ApplicationProxy* model = ApplicationProxy::Instance()) {
            (model->*set)(value);
            Store();
        }
    }
    void Store();
    OptionalText Masked(const OptionalText& password) const;

    Ref<ApplicationProxyStore> _store;
    bool _nullifyPassword = true;
    std::string _nullifyCharacter = "*";
};

}
