#pragma once

#include "platform/scene/Routine.h"
#include "update/web/AppWeb.h"

namespace orvanta {

/// Finds out through which proxy, if any, an address answers.
class UpdateConnectionCheck {
public:
    struct ConnectionCheckData {
        /// With the proxies of ApplicationProxy as candidates.
        static std::shared_ptr<ConnectionCheckData> For(std::string url);

        WebProxy ResultProxyPrimary() const { return Result.empty() ? std::nullopt : Result[0]; }
        WebProxy ResultProxySecondary() const {
            return Result.size() < 2 ? std::nullopt : Result[1];
        }
        /// One direct connection when nothing answered.
        std::vector<WebProxy> ResultProxyList() const {
            return Result.empty() ? std::vector<WebProxy>(1) : Result;
        }

        std::string URL;
        WebProxy ProxyPrimary;
        WebProxy ProxySecondary;
        /// Never tried.
        WebProxy ProxyTertiary;
        /// The connections that worked: none or one.
        std::vector<WebProxy> Result;
    };

    /// Probes without authentication, and stops at the first answer.
    static Routine GetConnections(std::shared_ptr<ConnectionCheckData> data,
                                  CancellationToken token);
};

}
