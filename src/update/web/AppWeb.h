#pragma once

#include "platform/services/Http.h"
#include "update/web/AsyncTaskCancellation.h"

#include <limits>

namespace orvanta {

/// Absent means a direct connection.
using WebProxy = std::optional<platform::HttpProxy>;

/// One GET on a worker thread, polled by the main thread. A client sends once. Nothing is thrown
/// or logged, and a certificate with any fault fails the request.
class AppWeb {
public:
    static constexpr int kCodeNotSet = std::numeric_limits<int>::max();
    static constexpr int kCodeStartFailed = -2;
    static constexpr int kCodeReadFailed = -3;
    static constexpr int kCodeDownloadError = -10;
    static constexpr int kCodeCancelled = -11;

    /// The request lasts as long as its state is held.
    class RequestState {
    public:
        /// Turns true last, when all else is final.
        bool IsDone() const { return _isDone; }
        int ReturnCode() const { return _returnCode; }
        /// From 0 to 1.
        float Progress() const { return _progress; }
        /// Null unless the request has succeeded.
        const std::string* Data() const {
            return _isDone && _returnCode == 0 ? &_response.body : nullptr;
        }
        std::string ErrorText() const { return _isDone ? _response.errorText : ""; }
        std::string ToString() const;

    private:
        friend class AppWeb;

        void Finish(int returnCode, platform::HttpResponse response);

        std::atomic<bool> _isDone = false;
        std::atomic<int> _returnCode = kCodeNotSet;
        std::atomic<float> _progress = 0;
        platform::HttpResponse _response;
        /// Last, so that its thread has ended before the rest is destroyed.
        std::optional<platform::HttpTransfer> _transfer;
    };

    const WebProxy& Proxy() const { return _request.proxy; }
    void SetProxy(WebProxy proxy) { _request.proxy = std::move(proxy); }
    void SetHTTPAuthorization(const std::string& user, const std::string& password);
    /// Returns at once. The token may be null.
    std::shared_ptr<const RequestState> SendWebRequest(CancellationToken token);

    /// Accepts the server's certificate exactly when the platform's own verification found no
    /// fault in it: a chain to a trusted root, every certificate in date, and the host's name.
    static bool MyRemoteCertificateValidationCallback(const platform::HttpResponse& response) {
        return response.error != platform::HttpError::Certificate;
    }
    static std::size_t GetThreadID();
    /// Takes the diagnostic lines of the requests, by the operation they come from, and keeps
    /// none: the outcome reaches the caller as the return code.
    static void Log(std::string_view /*reference*/, std::string_view /*message*/) {}
    static std::string ProxyText(const WebProxy& proxy) { return proxy ? proxy->ToString() : ""; }
    /// How long requests wait for a byte, until the runtime ends.
    static void SetStallTimeout(std::chrono::milliseconds timeout);

protected:
    AppWeb(std::string address, bool isDetailed)
        : _request{.url = std::move(address)}, _isDetailed(isDetailed) {}

private:
    /// What the transfer's own thread works with: the state it fills in and the token it watches.
    struct AsyncTaskData {
        RequestState* State;
        CancellationToken Token;
        bool IsDetailed;
    };

    platform::HttpRequest _request;
    bool _isDetailed;
    std::shared_ptr<RequestState> _state;
};

/// Reports progress only at the end, and every failure as kCodeDownloadError.
class AppWebClient final : public AppWeb {
public:
    explicit AppWebClient(std::string address) : AppWeb(std::move(address), false) {}
};

/// Reports progress as the body arrives, and a failure as its platform::HttpError.
class AppWebRequest final : public AppWeb {
public:
    explicit AppWebRequest(std::string address) : AppWeb(std::move(address), true) {}
};

}
