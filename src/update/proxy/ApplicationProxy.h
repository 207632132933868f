#pragma once

#include "core/lifecycle/SingletonPlain.h"
#include "platform/base/Event.h"
#include "platform/base/Types.h"
#include "update/web/AppWeb.h"

namespace orvanta {

/// The proxy settings that the update's requests follow. The system's proxy is never read, so that
/// mode connects directly.
class ApplicationProxy final : public SingletonPlain<ApplicationProxy> {
public:
    enum class ProxyMode { None = 0, System = 1, Custom = 2 };

    struct ProxyData {
        /// Gives the password's length only.
        std::string ToString() const;
        bool operator==(const ProxyData&) const = default;

        OptionalText Address;
        int Port = 0;
        OptionalText Username;
        OptionalText Password;
    };

    ProxyMode Mode() const { return _proxyMode.value_or(ProxyMode::None); }
    void SetMode(ProxyMode mode);

    /// The connections to try, in this order.
    WebProxy Proxy() const {
        return _proxyMode == ProxyMode::Custom ? CustomProxy() : std::nullopt;
    }
    WebProxy ProxySecondary() const {
        return _proxyMode == ProxyMode::None ? CustomProxy() : std::nullopt;
    }
    WebProxy ProxyTertiary() const { return std::nullopt; }
    std::vector<WebProxy> GetProxyList() const;
    /// Empty without a model.
    static std::vector<WebProxy> GetProxyListStatic();

    WebProxy CustomProxy() const { return GetProxy(_customProxyData); }
    WebProxy SystemProxy() const { return std::nullopt; }
    const ProxyData& CustomProxyData() const { return _customProxyData; }
    const ProxyData& SystemProxyData() const { return _systemProxyData; }

    /// One field each. A new value updates the proxy of its kind; the system's address and port
    /// then read "0.0.0.0" and 0 again.
    const OptionalText& SystemAddress() const { return _systemProxyData.Address; }
    void SetSystemAddress(const OptionalText& value) {
        Set(ProxyMode::System, &ProxyData::Address, value);
    }
    int SystemPort() const { return _systemProxyData.Port; }
    void SetSystemPort(int value) { Set(ProxyMode::System, &ProxyData::Port, value); }
    const OptionalText& SystemUsername() const { return _systemProxyData.Username; }
    void SetSystemUsername(const OptionalText& value) {
        Set(ProxyMode::System, &ProxyData::Username, value);
    }
    const OptionalText& SystemPassword() const { return _systemProxyData.Password; }
    void SetSystemPassword(const OptionalText& value) {
        Set(ProxyMode::System, &ProxyData::Password, value);
    }
    const OptionalText& CustomAddress() const { return _customProxyData.Address; }
    void SetCustomAddress(const OptionalText& value) {
        Set(ProxyMode::Custom, &ProxyData::Address, value);
    }
    int CustomPort() const { return _customProxyData.Port; }
    void SetCustomPort(int value) { Set(ProxyMode::Custom, &ProxyData::Port, value); }
    const OptionalText& CustomUsername() const { return _customProxyData.Username; }
    void SetCustomUsername(const OptionalText& value) {
        Set(ProxyMode::Custom, &ProxyData::Username, value);
    }
    const OptionalText& CustomPassword() const { return _customProxyData.Password; }
    void SetCustomPassword(const OptionalText& value) {
        Set(ProxyMode::Custom, &ProxyData::Password, value);
    }
    /// Field by field, each with its own event. The mode None has no data.
    void SetData(ProxyMode mode, ProxyData data);
    void SetData(ProxyData data) { SetData(Mode(), std::move(data)); }

    /// Absent without an address.
    static WebProxy GetProxy(const ProxyData& data);

    Event<ProxyData, WebProxy> SystemProxyChanged;
    Event<ProxyData, WebProxy> CustomProxyChanged;
    Event<ProxyMode> ProxyModeChanged;

private:
    template <class T>
    void Set(ProxyMode mode, T ProxyData::*field, const T& value) {
        ProxyData* data = DataOf(mode);
        if (data && std::exchange(data->*field, value) != value) {
            UpdateProxy(mode);
        }
    }
    ProxyData* DataOf(ProxyMode mode);
    void UpdateProxy(ProxyMode mode);

    ProxyData _systemProxyData;
    ProxyData _customProxyData;
    std::optional<ProxyMode> _proxyMode;
};

}
