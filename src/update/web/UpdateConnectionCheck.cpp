/*
 * Tries an address through the primary proxy and then the secondary one, one request at a time,
 * and records the first that succeeds. The routine and its caller share the data object, so the
 * caller finds the result there once the routine has ended. An empty result means that both
 * attempts failed or the probe was cancelled.
 */
#include "update/web/UpdateConnectionCheck.h"

#include "update/proxy/ApplicationProxy.h"

#include <fmt/format.h>

#include <algorithm>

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

std::vector<WebProxy> UpdateConnectionCheck::ConnectionCheckData::ResultProxyList() const {
    // There is at least one element, so an empty Result yields a single absent proxy.
    std::vector<WebProxy> proxies(std::max<std::size_t>(Result.size(), 1));
    std::ranges::transform(Result, proxies.begin(), &ConnectionCheckProxy::Proxy);
    return proxies;
}

Routine UpdateConnectionCheck::GetConnections(std::shared_ptr<ConnectionCheckData> data,
                                              CancellationToken token) {
    if (!data) {
        co_return;
    }
    data->Result.clear();
    // An absent proxy still takes its turn, as a direct connection.
    const std::array candidates = {data->ProxyPrimary, data->ProxySecondary};
    for (std::size_t attempt = 0; attempt < candidates.size(); ++attempt) {
        const WebProxy& proxy = candidates[attempt];
        AppWebClient client(data->URL);
        client.SetProxy(proxy);
        const auto state = client.SendWebRequest(token);
        co_await Until([&] { return state->IsDone(); });
        AppWeb::Log("UpdateConnectionCheck.GetConnections",
                    fmt::format("i: {} proxy: {} ReturnCode: {}", attempt, AppWeb::ProxyText(proxy),
                                state->ReturnCode()));
        if (state->ReturnCode() == 0) {
            data->Result.push_back({.Proxy = proxy});
        }
        // After a cancel the second candidate must not be tried.
        if (state->ReturnCode() == 0 || (token && token->Cancel())) {
            co_return;
        }
    }
}

}
