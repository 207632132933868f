#pragma once

#include "platform/scene/Routine.h"
#include "update/web/AppWeb.h"

namespace orvanta {

/// Finds out through which proxy, if any, an address answers.
class UpdateConnectionCheck {
public:
    /// A connection that answered.
    struct ConnectionCheckProxy {
        /// True for each one that the probe records.
        bool UseProxy = true;
        /// Absent for the direct connection.
        WebProxy Proxy;
    };

    struct ConnectionCheckData {
        /// With the proxies of ApplicationProxy as candidates.
        static std::shared_ptr<ConnectionCheckData> For(std::string url);

        WebProxy ResultProxyPrimary() const {
            return Result.empty() ? std::nullopt : Result[0].Proxy;
        }
        WebProxy ResultProxySecondary() const {
            return Result.size() < 2 ? std::nullopt : Result[1].Proxy;
        }
        /// One direct connection when nothing answered.
        std::vector<WebProxy> ResultProxyList() const;

        std::string URL;
        WebProxy ProxyPrimary;
        WebProxy ProxySecondary;
        /// Never tried.
        WebProxy ProxyTertiary;
        /// The connections that worked: none or one.
        std::vector<ConnectionCheckProxy> Result;
    };

    /// Probes without authentication, and stops at the first answer.
    static Routine GetConnections(std::shared_ptr<ConnectionCheckData> data,
                                  CancellationToken token);
};

}
