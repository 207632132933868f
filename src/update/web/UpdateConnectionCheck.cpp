#include "update/web/UpdateConnectionCheck.h"

#include "update/proxy/ApplicationProxy.h"

namespace orvanta {

std::shared_ptr<UpdateConnectionCheck::ConnectionCheckData>
UpdateConnectionCheck::ConnectionCheckData::For(std::string url) {
    auto data = std::make_shared<ConnectionCheckData>();
    data->URL = std::move(url);
    if (const ApplicationProxy* proxies = ApplicationProxy::Instance()) {
        data->ProxyPrimary = proxies->Proxy();
        data->ProxySecondary = proxies->ProxySecondary();
        data->ProxyTertiary = proxies->ProxyTertiary();
    }
    return data;
}

Routine UpdateConnectionCheck::GetConnections(std::shared_ptr<ConnectionCheckData> data,
                                              CancellationToken token) {
    if (!data) {
        co_return;
    }
    data->Result.clear();
    const std::array candidates = {data->ProxyPrimary, data->ProxySecondary};
    for (const WebProxy& proxy : candidates) {
        AppWebClient client(data->URL);
        client.SetProxy(proxy);
        const auto state = client.SendWebRequest(token);
        co_await Until([&] { return state->IsDone(); });
        if (state->ReturnCode() == 0) {
            data->Result.push_back(proxy);
        }
        if (state->ReturnCode() == 0 || (token && token->Cancel())) {
            co_return;
        }
    }
}

}
