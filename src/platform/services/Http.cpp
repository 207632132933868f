#include "platform/services/Http.h"

#include "platform/services/WorkerPool.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/crypto.h>

#include <array>
#include <atomic>
#include <mutex>
#include <stop_token>

namespace orvanta::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kMostRedirects = 10;
constexpr int kPollMilliseconds = 20;
constexpr int kProxyAuthenticationRequired = 407;
constexpr const char* kProtocols = "http,https";

template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

HttpError Classify(CURLcode code, long status) {
    if (code != CURLE_OK && status == kProxyAuthenticationRequired) {
        return HttpError::Proxy;
    }
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpError::BadAddress;
        case CURLE_COULDNT_RESOLVE_HOST:
            return HttpError::NameResolution;
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::Proxy;
        case CURLE_COULDNT_CONNECT:
            return HttpError::Connection;
        case CURLE_PEER_FAILED_VERIFICATION:
            return HttpError::Certificate;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::TimedOut;
        case CURLE_HTTP_RETURNED_ERROR:
            return HttpError::Status;
        case CURLE_WRITE_ERROR:
            return HttpError::TooLarge;
        default:
            return HttpError::Transfer;
    }
}

/// One blocking transfer.
class Download {
public:
    Download(const HttpRequest& request, std::stop_token stop)
        : _request(request), _stop(std::move(stop)) {}

    HttpResponse Run() {
        if (!HttpTransfer::IsValidAddress(_request.url)) {
            return {HttpError::BadAddress, 0, "Not an http or https address", {}};
        }
        Configure();
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        curl_multi_add_handle(multi.get(), _easy.get());
        HttpResponse response = Pump(multi.get());
        curl_multi_remove_handle(multi.get(), _easy.get());
        return response;
    }

private:
    template <typename T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    template <typename T>
    T Get(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(_easy.get(), info, &value);
        return value;
    }

    void Configure() {
        for (const auto& [name, value] : _request.headers) {
            _headers.reset(curl_slist_append(_headers.release(), (name + ": " + value).c_str()));
        }
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // A cancelled transfer must not wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_request.connectTimeout.count()));
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Download::Receive);
        Set(CURLOPT_WRITEDATA, this);

        // Empty texts keep the environment's proxy settings out.
        Set(CURLOPT_NOPROXY, "");
        Set(CURLOPT_PROXY, _request.proxy ? _request.proxy->host.c_str() : "");
        if (_request.proxy) {
            Set(CURLOPT_PROXYPORT, static_cast<long>(_request.proxy->port));
            if (const auto& credentials = _request.proxy->credentials) {
                Set(CURLOPT_PROXYUSERNAME, credentials->first.c_str());
                Set(CURLOPT_PROXYPASSWORD, credentials->second.c_str());
            }
        }
    }

    HttpResponse Pump(CURLM* multi) {
        // A cancel wakes the wait at once: whoever cancels waits for the transfer to end.
        const std::stop_callback wake(_stop, [multi] { curl_multi_wakeup(multi); });
        for (int running = 1; running != 0;) {
            if (_stop.stop_requested() || (_request.shouldCancel && _request.shouldCancel())) {
                return {HttpError::Cancelled, 0, "Cancelled", {}};
            }
            if (Clock::now() - _lastByte > _request.stallTimeout) {
                return {HttpError::TimedOut, 0, "The server stopped sending", {}};
            }
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
            curl_multi_perform(multi, &running);
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi, &queued);
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        const long ownStatus = Get<long>(CURLINFO_RESPONSE_CODE);
        const long status = ownStatus != 0 ? ownStatus : Get<long>(CURLINFO_HTTP_CONNECTCODE);
        if (code != CURLE_OK) {
            const char* text = _errorText[0] ? _errorText.data() : curl_easy_strerror(code);
            return {Classify(code, status), static_cast<int>(status), text, {}};
        }
        return {HttpError::None, static_cast<int>(status), {}, std::move(_body)};
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& download = *static_cast<Download*>(self);
        if (download._body.size() + count > download._request.maxBodySize) {
            return 0;
        }
        download._body.append(bytes, count);
        download._lastByte = Clock::now();
        if (download._request.onProgress) {
            download._request.onProgress(
                std::ssize(download._body),
                download.Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
        }
        return count;
    }

    const HttpRequest& _request;
    std::stop_token _stop;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    std::string _body;
    Clock::time_point _lastByte = Clock::now();
};

}

std::string HttpProxy::ToString() const {
    return fmt::format("{}:{}", host, port);
}

struct HttpTransfer::State {
    HttpRequest request;
    HttpResponse response;
    std::atomic<bool> done = false;
    std::uint64_t ticket = 0;
};

namespace {

WorkerPool& Transfers() {
    static WorkerPool pool(HttpTransfer::kMostAtOnce);
    return pool;
}

}

void HttpTransfer::Finish(State& state, HttpResponse response) {
    state.response = std::move(response);
    if (state.request.onDone) {
        state.request.onDone(state.response);
    }
    state.done = true;
    state.done.notify_all();
}

HttpTransfer::HttpTransfer(HttpRequest request) : _state(std::make_shared<State>()) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _state->request = std::move(request);
    _state->ticket = Transfers().Add([state = _state](const std::stop_token& stop) {
        Finish(*state, Download(state->request, stop).Run());
        // The transfer leaves state of the crypto library with the thread, which it frees only
        // when told or when the thread ends.
        OPENSSL_thread_stop();
    });
    if (_state->ticket == 0) {
        Finish(*_state,
               {HttpError::Transfer, 0, "No thread could be started for the transfer", {}});
    }
}

HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    if (this != &other) {
        End();
        _state = std::move(other._state);
    }
    return *this;
}

HttpTransfer::~HttpTransfer() {
    End();
}

void HttpTransfer::End() {
    if (_state) {
        Cancel();
        _state->done.wait(false);
        _state.reset();
    }
}

bool HttpTransfer::IsValidAddress(std::string_view url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* part = nullptr;
    if (url.find('\0') != url.npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_SCHEME, &part, 0) != CURLUE_OK) {
        return false;
    }
    const Owned<char, curl_free> owned(part);
    const std::string_view scheme = part;
    return scheme == "http" || scheme == "https";
}

bool HttpTransfer::IsDone() const {
    return _state->done;
}

void HttpTransfer::Cancel() {
    // One that still waits for a thread ends at once.
    if (_state->ticket != 0 && Transfers().Withdraw(_state->ticket)) {
        Finish(*_state, {HttpError::Cancelled, 0, "Cancelled", {}});
    }
}

const HttpResponse& HttpTransfer::Response() const {
    _state->done.wait(false);
    return _state->response;
}

}
