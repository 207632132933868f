#include "update/install/UpdateOperationData.h"

#include "platform/services/Strings.h"

#include <fmt/format.h>

namespace orvanta {

std::string UpdateOperationData::ToString() const {
    return fmt::format("Source: {} Target: {} Command: {} ReturnCode: {}", Source, Target,
                       EnumName(Command), ReturnCode);
}

UpdateConnection UpdateConnection::Probed(const UpdateConnectionCheck::ConnectionCheckData& probe,
                                          HttpCredentials credentials) {
    return {std::move(credentials), probe.ResultProxyPrimary(), probe.ResultProxySecondary(),
            probe.ResultProxyList()};
}

std::string UpdateOperationDataAcquire::ToString() const {
    return fmt::format(
        "{} AuthUserPass: [hidden] GetDownloadData: {} DownloadData: [hidden] Proxy: {}",
        UpdateOperationData::ToString(), platform::Strings::FromBool(GetDownloadData),
        AppWeb::ProxyText(Proxy));
}

}
