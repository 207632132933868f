#include "update/install/UpdateOperation.h"

#include "platform/scene/Time.h"
#include "platform/services/Md5.h"
#include "resources/content/PersistentDataIO.h"

namespace orvanta {
namespace {

using Data = UpdateOperationData;
using Download = UpdateOperation::Download;
using Listener = UpdateOperation::Listener;

/// Reports a change of the whole percent, which stays short of finished.
void Advance(const UpdateCommand& data, float fraction, const Listener& progress) {
    const auto percent = static_cast<std::uint8_t>(
        std::clamp(fraction * Data::kFinished, 0.0f, Data::kFinished - 1.0f));
    if (std::exchange(data->Progress, percent) != percent) {
        progress(data);
    }
}

/// A retry starts afresh, or its start would be taken for another end.
void Begin(const UpdateCommand& data, const Listener& progress) {
    data->Progress = 0;
    progress(data);
}

void Finish(const UpdateCommand& data, int returnCode, const Listener& done,
            const Listener& progress) {
    data->ReturnCode = returnCode;
    data->Progress = Data::kFinished;
    progress(data);
    done(data);
}

int Accept(UpdateOperationDataAcquire& data, const AppWeb::RequestState& request) {
    const std::string* bytes = request.Data();
    if (!bytes || (data.ExpectedHash && data.ExpectedHash != platform::Md5::OfBytes(*bytes))) {
        data.Message = bytes ? "The download does not have the announced MD5" : request.ErrorText();
        return Data::kCodeDownloadFailed;
    }
    if (data.GetDownloadData) {
        data.DownloadData = *bytes;
    }
    return data.Target.empty() || PersistentDataIO::WriteFileBytes(data.Target, *bytes)
               ? 0
               : Data::kCodeNotStored;
}

/// The reference names the operation in the diagnostic log.
template <class Client>
Routine Fetch(std::string_view reference, Download data, std::vector<WebProxy> proxies,
              CancellationToken token, Listener done, Listener progress) {
    Begin(data, progress);
    int returnCode = Data::kCodeFileOperationFailed;
    for (const WebProxy& proxy : proxies) {
        Client client(data->Source);
        client.SetProxy(proxy);
        if (data->AuthUserPass) {
            client.SetHTTPAuthorization(data->AuthUserPass->Key(), data->AuthUserPass->Value());
        }
        const auto request = client.SendWebRequest(token);
        while (!request->IsDone()) {
            Advance(data, request->Progress(), progress);
            co_await NextFrame();
        }
        returnCode = Accept(*data, *request);
        AppWeb::Log(reference,
                    fmt::format("ReturnCode: {} proxy: {}", returnCode, AppWeb::ProxyText(proxy)));
        if (returnCode != Data::kCodeDownloadFailed || (token && token->Cancel())) {
            break;
        }
    }
    Finish(data, returnCode, done, progress);
}

Routine OnDisk(bool (*operate)(const Data&), UpdateCommand data, Listener done, Listener progress) {
    Begin(data, progress);
    const bool succeeded = operate(*data);
    co_await NextFrame();
    Finish(data, succeeded ? 0 : Data::kCodeFileOperationFailed, done, progress);
}

}

Routine UpdateOperation::AcquireProxied(Download data, CancellationToken token, Listener done,
                                        Listener progress) {
    return Fetch<AppWebClient>("UpdateOperation.AcquireProxied", data, {data->Proxy}, token, done,
                               progress);
}

Routine UpdateOperation::AcquireProxiedSecondary(Download data, CancellationToken token,
                                                 Listener done, Listener progress) {
    return Fetch<AppWebClient>("UpdateOperation.AcquireProxiedSecondary", data,
                               {data->Proxy, data->ProxySecondary}, token, done, progress);
}

Routine UpdateOperation::AcquireMultipleProxied(Download data, CancellationToken token,
                                                Listener done, Listener progress) {
    return Fetch<AppWebClient>("UpdateOperation.AcquireMultipleProxied", data, data->ProxyList,
                               token, done, progress);
}

Routine UpdateOperation::Acquire(Download data, CancellationToken token, Listener done,
                                 Listener progress) {
    return Fetch<AppWebRequest>("UpdateOperation.Acquire", data, {WebProxy()}, token, done,
                                progress);
}

Routine UpdateOperation::Move(UpdateCommand data, Listener done, Listener progress) {
    const auto move = [](const Data& command) {
        return PersistentDataIO::MoveAndReplaceFile(command.Source, command.Target);
    };
    return OnDisk(move, data, done, progress);
}

Routine UpdateOperation::Delete(UpdateCommand data, Listener done, Listener progress) {
    const auto remove = [](const Data& command) {
        return PersistentDataIO::DeleteFileOrDirectory(command.Source);
    };
    return OnDisk(remove, data, done, progress);
}

Routine UpdateOperation::Wait(UpdateCommand data, Listener done, Listener progress) {
    constexpr float kSeconds = 4;
    Begin(data, progress);
    for (float elapsed = 0; elapsed < kSeconds; elapsed += platform::Time::UnscaledDelta()) {
        Advance(data, elapsed / kSeconds, progress);
        co_await NextFrame();
    }
    Finish(data, data->Target == "fail" ? Data::kCodeWaitFailed : 0, done, progress);
}

}
