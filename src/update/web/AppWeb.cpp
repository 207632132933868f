/*
 * Sends one web request on a transfer's own thread and turns its outcome into a return code. The
 * first send creates a shared state, puts callbacks that write to it into the request, and starts
 * the transfer inside that state. The sender polls IsDone and reads the result only after it turns
 * true.
 */
#include "update/web/AppWeb.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/services/Strings.h"
#include "platform/services/TextEncoding.h"

#include <fmt/format.h>

#include <thread>

namespace orvanta {
namespace {

using platform::HttpError;

struct Patience {
    std::chrono::milliseconds stallTimeout = platform::HttpRequest().stallTimeout;
};

// Success and cancellation read the same for both kinds of client, so they are settled before the
// detail is looked at. A bad certificate then gives -10 without detail, and the number of
// HttpError::Certificate with it.
int ReturnCodeOf(const platform::HttpResponse& response, bool isDetailed) {
    const HttpError error = response.error;
    if (error == HttpError::None || error == HttpError::Cancelled) {
        return error == HttpError::None ? 0 : AppWeb::kCodeCancelled;
    }
    if (!isDetailed) {
        return AppWeb::kCodeDownloadError;
    }
    if (!AppWeb::MyRemoteCertificateValidationCallback(response)) {
        return static_cast<int>(HttpError::Certificate);
    }
    return error == HttpError::TooLarge ? AppWeb::kCodeReadFailed : static_cast<int>(error);
}

}

std::string AppWeb::RequestState::ToString() const {
    const std::string* data = Data();
    return fmt::format("ReturnCode: {} IsDone: {} Data: {}", ReturnCode(),
                       platform::Strings::FromBool(IsDone()),
                       data ? std::to_string(data->size()) : "null");
}

void AppWeb::RequestState::Finish(int returnCode, platform::HttpResponse response) {
    // The flag goes last: Data and ErrorText read the response without a lock once it is true.
    _response = std::move(response);
    _returnCode = returnCode;
    _isDone = true;
}

void AppWeb::SetHTTPAuthorization(const std::string& user, const std::string& password) {
    using platform::TextEncoding;
    _request.headers = {{"AUTHORIZATION", "Basic " + TextEncoding::ToBase64(TextEncoding::ToLatin1(
                                                         user + ":" + password))}};
}

std::shared_ptr<const AppWeb::RequestState> AppWeb::SendWebRequest(CancellationToken token) {
    // A second send returns the first state and ignores its own token.
    if (_state) {
        return _state;
    }
    _state = std::make_shared<RequestState>();
    RequestState* state = _state.get();
    if (!platform::HttpTransfer::IsValidAddress(_request.url)) {
        state->Finish(kCodeStartFailed, {.errorText = "Not an http or https address"});
        return _state;
    }

    _request.stallTimeout = platform::RuntimeLocal<Patience>().stallTimeout;
    _request.lane = platform::HttpLane::App;
    // The callbacks get a plain pointer because the state owns the transfer: a shared one would
    // keep the state alive after its last holder let go.
    const AsyncTaskData task{state, std::move(token), _isDetailed};
    _request.shouldCancel = [task] { return task.Token && task.Token->Cancel(); };
    if (_isDetailed) {
        _request.onProgress = [task](std::int64_t received, std::int64_t total) {
            // Without a known total the progress stays 0; 50 of 200 bytes give 0.25.
            task.State->_progress =
                total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
        };
    }
    _request.onDone = [task](platform::HttpResponse& response) {
        const int returnCode = ReturnCodeOf(response, task.IsDetailed);
        if (!task.IsDetailed) {
            task.State->_progress = 1;
        }
        task.State->Finish(returnCode, std::move(response));
    };
    state->_transfer.emplace(_request);
    return _state;
}

std::size_t AppWeb::GetThreadID() {
    return std::hash<std::thread::id>()(std::this_thread::get_id());
}

void AppWeb::SetStallTimeout(std::chrono::milliseconds timeout) {
    platform::RuntimeLocal<Patience>().stallTimeout = timeout;
}

}
