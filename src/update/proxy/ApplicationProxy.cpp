#include "update/proxy/ApplicationProxy.h"

#include "platform/services/Strings.h"

#include <fmt/format.h>

namespace orvanta {

using platform::Strings;

std::string ApplicationProxy::ProxyData::ToString() const {
    return fmt::format("Address: {} Port: {} Username: {} Password: {}", Address.value_or("null"),
                       Port, Username.value_or("null"),
                       Password ? std::to_string(Strings::Length(*Password)) : "null");
}

void ApplicationProxy::SetMode(ProxyMode mode) {
    if (std::exchange(_proxyMode, mode) == mode) {
        return;
    }
    ProxyModeChanged.Raise(mode);
    if (mode == ProxyMode::System) {
        UpdateProxy(mode);
    }
}

std::vector<WebProxy> ApplicationProxy::GetProxyList() const {
    return {Proxy(), Mode() == ProxyMode::Custom ? std::nullopt : CustomProxy()};
}

std::vector<WebProxy> ApplicationProxy::GetProxyListStatic() {
    const ApplicationProxy* model = Instance();
    return model ? model->GetProxyList() : std::vector<WebProxy>();
}

void ApplicationProxy::SetData(ProxyMode mode, ProxyData data) {
    if (mode == ProxyMode::Custom) {
        SetCustomAddress(data.Address);
        SetCustomPort(data.Port);
        SetCustomUsername(data.Username);
        SetCustomPassword(data.Password);
    } else if (mode == ProxyMode::System) {
        SetSystemAddress(data.Address);
        SetSystemPort(data.Port);
        SetSystemUsername(data.Username);
        SetSystemPassword(data.Password);
    }
}

WebProxy ApplicationProxy::GetProxy(const ProxyData& data) {
    if (Strings::NullOrEmpty(data.Address)) {
        return std::nullopt;
    }
    platform::HttpProxy proxy{*data.Address, data.Port};
    if (!Strings::NullOrEmpty(data.Username) && data.Password) {
        proxy.credentials.emplace(*data.Username, *data.Password);
    }
    return proxy;
}

ApplicationProxy::ProxyData* ApplicationProxy::DataOf(ProxyMode mode) {
    if (mode == ProxyMode::Custom) {
        return &_customProxyData;
    }
    return mode == ProxyMode::System ? &_systemProxyData : nullptr;
}

void ApplicationProxy::UpdateProxy(ProxyMode mode) {
    if (mode == ProxyMode::Custom) {
        return CustomProxyChanged.Raise(_customProxyData, CustomProxy());
    }
    _systemProxyData.Address = "0.0.0.0";
    _systemProxyData.Port = 0;
    SystemProxyChanged.Raise(_systemProxyData, SystemProxy());
}

}
