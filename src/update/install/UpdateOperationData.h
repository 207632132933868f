#pragma once

#include "core/values/Pair.h"
#include "update/web/UpdateConnectionCheck.h"

#include <any>

namespace orvanta {

enum class UpdateOperationCommand { Acquire = 0, Move = 1, Delete = 2, Wait = 3 };

/// User and password.
using HttpCredentials = std::optional<PairStringString>;

/// One command of an install, and how it went.
struct UpdateOperationData {
    static constexpr int kCodeWaitFailed = -1;
    static constexpr int kCodeDownloadFailed = -100;
    static constexpr int kCodeNotStored = -101;
    static constexpr int kCodeFileOperationFailed = -300;
    static constexpr std::uint8_t kFinished = 100;

    explicit UpdateOperationData(UpdateOperationCommand command, std::string source = {},
                                 std::string target = {})
        : Source(std::move(source)), Target(std::move(target)), Command(command) {}
    virtual ~UpdateOperationData() = default;

    virtual std::string ToString() const;

    /// The address to fetch, or the file to move or delete.
    std::string Source;
    /// Where it goes; a download without one stays in memory. "fail" makes a Wait fail.
    std::string Target;
    UpdateOperationCommand Command;
    int ReturnCode = 0;
    /// Why a download failed.
    std::string Message;
    bool Abort = false;
    /// In percent; kFinished only once the operation has ended.
    std::uint8_t Progress = 0;
    std::any UserPayload;
    int RetryCount = 0;
};

/// How the update server is reached.
struct UpdateConnection {
    /// Through what the probe found.
    static UpdateConnection Probed(const UpdateConnectionCheck::ConnectionCheckData& probe,
                                   HttpCredentials credentials);

    HttpCredentials AuthUserPass;
    WebProxy Proxy;
    WebProxy ProxySecondary;
    std::vector<WebProxy> ProxyList;
};

struct UpdateOperationDataAcquire final : UpdateOperationData, UpdateConnection {
    UpdateOperationDataAcquire(UpdateConnection connection, std::string source,
                               std::string target = {})
        : UpdateOperationData(UpdateOperationCommand::Acquire, std::move(source),
                              std::move(target)),
          UpdateConnection(std::move(connection)) {}

    /// Without the credentials and the bytes.
    std::string ToString() const override;

    /// When present, a download with another MD5 fails and is not stored.
    OptionalText ExpectedHash;
    bool GetDownloadData = false;
    std::optional<std::string> DownloadData;
};

using UpdateCommand = std::shared_ptr<UpdateOperationData>;
using UpdateOperationDataArgumentEvent = Event<UpdateCommand>;

}
