#include "update/install/UpdateClients.h"

#include "platform/base/Log.h"

namespace orvanta {

void UpdateClient3::HandleUpdateCheckDone(const CheckResponse& response) {
    Log::Info("[UpdateClient3.HandleUpdateCheckDone] response: {}",
              response ? response->ToString() : "null");
    if (response && response->Succeeded()) {
        Hold(*response);
    }
}

void UpdateClient3::RequestUpdate() {
    if (!IsRunning()) {
        Held().IsValid() ? StartInstall() : EndWithNothingToInstall();
    }
}

Routine UpdateClient3::Connect(std::string url, UpdateConnection& connection,
                               CancellationToken token) {
    const auto probe = UpdateConnectionCheck::ConnectionCheckData::For(url);
    co_await UpdateConnectionCheck::GetConnections(probe, token);
    co_await NextFrame();
    connection = UpdateConnection::Probed(*probe, HttpAuth());
}

void UpdateClient3::Describe(platform::TypeBuilder<UpdateClient3>& type) {
    type.Base<UpdateClientBase>()
        .Field("_updateProcessDataChanged", &UpdateClient3::_updateProcessDataChanged)
        .Field("_progressChanged", &UpdateClient3::_progressChanged)
        .Field("_updateOperationProgressed", &UpdateClient3::_updateOperationProgressed)
        .Field("_updateOperationDone", &UpdateClient3::_updateOperationDone)
        .Handler("Abort", &UpdateClient3::RequestAbort);
}

void UpdateClient2::HandleUpdateCheckDone(const CheckResponse& response) {
    if (!response) {
        return;
    }
    Hold(*response);
    Log::Info("[UpdateClient2.HandleUpdateCheckDone] FilesLocal: {} FilesRemote: {}",
              CountText(Held().FilesLocal), CountText(Held().FilesRemote));
    Log::Info("[UpdateClient2.HandleUpdateCheckDone] Changelist: {}",
              Held().Changelist->ToString());
    ChangelistReceived.Raise(Held().Changelist);
}

void UpdateClient2::RequestUpdate() {
    if (!IsRunning()) {
        StartInstall();
    }
}

Routine UpdateClient2::Connect(std::string, UpdateConnection& connection, CancellationToken) {
    connection = {HttpAuth(), Proxy()};
    co_return;
}

void UpdateClient2::Describe(platform::TypeBuilder<UpdateClient2>& type) {
    type.Base<UpdateClientBase>()
        .Field("UpdateProcessDataChanged", &UpdateClient2::_updateProcessDataChanged)
        .Field("UpdateOperationProgressed", &UpdateClient2::_updateOperationProgressed)
        .Field("UpdateOperationDone", &UpdateClient2::_updateOperationDone)
        .Field("ChangelistReceived", &UpdateClient2::ChangelistReceived)
        .Field("LocalFileListUpdated", &UpdateClient2::LocalFileListUpdated)
        .Handler("RequestLocalFilesList", &UpdateClient2::RequestLocalFilesList);
}

}
