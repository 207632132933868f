#include "update/check/UpdateCheck.h"

#include "core/lifecycle/HelperComponent.h"
#include "platform/services/TextEncoding.h"
#include "platform/services/WallClock.h"
#include "resources/content/JsonHelper.h"
#include "resources/content/UpdateHelper.h"
#include "update/install/UpdateOperation.h"

namespace orvanta {
namespace {

using platform::TextEncoding;

constexpr auto kReplayTime = std::chrono::minutes(60);

struct UpdateCheckMessage {
    static void Describe(platform::TypeBuilder<UpdateCheckMessage>& type) {
        type.Field("status", &UpdateCheckMessage::status)
            .Field("message", &UpdateCheckMessage::message)
            .Field("version", &UpdateCheckMessage::version)
            .Field("archive", &UpdateCheckMessage::archive)
            .Field("content", &UpdateCheckMessage::content);
    }

    int status = 0;
    std::string message;
    std::string version;
    std::string archive;
    std::string content;
};

struct UpdateGetMessage {
    static void Describe(platform::TypeBuilder<UpdateGetMessage>& type) {
        type.Field("status", &UpdateGetMessage::status)
            .Field("message", &UpdateGetMessage::message)
            .Field("algo", &UpdateGetMessage::algo)
            .Field("path", &UpdateGetMessage::path)
            .Field("files", &UpdateGetMessage::files);
    }

    int status = 0;
    std::string message;
    std::string algo;
    std::string path;
    FileList files;
};

std::string CheckURL(const UpdateCheckResponse& response) {
    return fmt::format("{}?request=check&platform={}&version={}&content={}", response.URL,
                       UpdateHelper::GetPlatform(),
                       TextEncoding::ToPercent(response.AppVersionCurrent),
                       TextEncoding::ToPercent(response.ContentVersionCurrent));
}

std::string FileListURL(const UpdateCheckResponse& response, std::string_view content) {
    return fmt::format("{}?request=get&platform={}&content={}", response.URL,
                       UpdateHelper::GetPlatform(), content);
}

/// The reply stays empty when the request fails. Stopping the routine ends the request.
Routine Ask(std::string url, const UpdateConnection& connection, std::string& reply) {
    const auto request = std::make_shared<UpdateOperationDataAcquire>(connection, url);
    request->GetDownloadData = true;
    Routine download = UpdateOperation::AcquireProxied(request, nullptr);
    co_await std::move(download);
    co_await NextFrame();
    if (request->ReturnCode != 0) {
        Log::Warning("[UpdateCheck] No reply from {}: {}", url, request->Message);
    }
    reply = request->DownloadData.value_or("");
}

}

void UpdateCheck::Check(bool force) {
    HelperComponent* hub = HelperComponent::Instance();
    if (!Active() || IsRunning() || !hub) {
        return UpdateCheckRejected.Raise();
    }
    if (const CheckResponse recent = force ? nullptr : GetMostRecentResponse()) {
        OnUpdateCheckInit(recent);
        return OnUpdateCheckDone(recent);
    }

    const auto response = std::make_shared<UpdateCheckResponse>();
    response->AppVersionCurrent = UpdateHelper::AppVersion();
    response->ContentVersionCurrent = UpdateHelper::ContentVersion();
    response->URL = URL;
    _activeResponse = response;
    OnUpdateCheckInit(response);
    Log::Info("[UpdateCheck.Check]\nurl: {}\nurlFilelist: {}\nresponse: {}", CheckURL(*response),
              FileListURL(*response, "{0}"), response->ToString());
    _routine = hub->StartRoutine(RunCheck(response, HttpAuth));
}

Routine UpdateCheck::RunCheck(std::shared_ptr<UpdateCheckResponse> response,
                              HttpCredentials credentials) {
    const auto probe = UpdateConnectionCheck::ConnectionCheckData::For(CheckURL(*response));
    co_await UpdateConnectionCheck::GetConnections(probe, nullptr);
    co_await NextFrame();

    const UpdateConnection connection = UpdateConnection::Probed(*probe, credentials);
    std::string reply;
    co_await Ask(probe->URL, connection, reply);
    HandleResponse(reply, *response);
    if (response->ReturnCode >= 0 && response->NewContentAvailable()) {
        const std::string url =
            FileListURL(*response, TextEncoding::ToPercent(response->ContentVersionAvailable));
        co_await Ask(url, connection, reply);
        HandleFileListResponse(reply, *response);
    }

    _lastCheck = platform::WallClock::UtcNow();
    _activeResponse = nullptr;
    _lastResponse = response;
    OnUpdateCheckDone(response);
}

void UpdateCheck::Cancel() {
    if (IsRunning()) {
        _routine.Stop();
        OnUpdateCheckDone(std::make_shared<UpdateCheckResponse>(UpdateCheckResponse{
            .Aborted = true, .ReturnCode = UpdateCheckResponse::kCodeCancelled}));
    }
}

void UpdateCheck::SetActive(bool active) {
    if (std::exchange(_active, active) != active) {
        ActiveChanged.Raise(active);
    }
}

CheckResponse UpdateCheck::GetMostRecentResponse() const {
    return platform::WallClock::UtcNow() - _lastCheck < kReplayTime ? _lastResponse : nullptr;
}

void UpdateCheck::HandleResponse(std::string_view reply, UpdateCheckResponse& response) {
    const auto message = JsonHelper::Deserialize<UpdateCheckMessage>(reply);
    if (!message || message->status < 0) {
        response.ReturnCode = UpdateCheckResponse::kCodeCheckFailed;
        return;
    }
    response.AppVersionAvailable = message->version;
    response.ContentVersionAvailable = message->content;
    response.Archive = message->archive;
    response.ReturnCode = 0;
}

void UpdateCheck::HandleFileListResponse(std::string_view reply, UpdateCheckResponse& response) {
    auto message = JsonHelper::Deserialize<UpdateGetMessage>(reply);
    if (!message || message->status < 0 || message->files.empty()) {
        response.ReturnCode = UpdateCheckResponse::kCodeFileListFailed;
        response.ContentVersionAvailable.clear();
        return;
    }
    response.Files = std::move(message->files);
    response.FilesPathPrefix = message->path;
}

}
