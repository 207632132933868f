#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta::platform {

struct HttpProxy {
    std::string host;
    int port = 0;
    /// User name and password.
    std::optional<std::pair<std::string, std::string>> credentials;

    /// Without the credentials.
    std::string ToString() const;
    bool operator==(const HttpProxy&) const = default;
};

enum class HttpError {
    None,
    BadAddress,
    NameResolution,
    Connection,
    Proxy,
    Certificate,
    TimedOut,
    Status,
    Transfer,
    TooLarge,
    Cancelled
};

struct HttpResponse {
    HttpError error = HttpError::None;
    /// 0 when no reply arrived.
    int status = 0;
    std::string errorText;
    /// Empty after a failure.
    std::string body;

    bool Succeeded() const { return error == HttpError::None; }
};

/// A GET over http or https. The callbacks run on the thread that carries the transfer; `onDone` of
/// one that never began (cancelled while it waited, or with no thread to be had) runs at once.
struct HttpRequest {
    std::string url;
    /// An authorisation header is not passed on to another host by a redirect.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Absent means a direct connection, whatever the environment says.
    std::optional<HttpProxy> proxy;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    /// How long the transfer may go without receiving a byte.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(15);
    std::uint64_t maxBodySize = std::uint64_t{1} << 30;

    /// Asked many times a second; true cancels the transfer.
    std::function<bool()> shouldCancel;
    /// Bytes so far, and the announced length or -1.
    std::function<void(std::int64_t received, std::int64_t total)> onProgress;
    /// May take the body out of the response.
    std::function<void(HttpResponse&)> onDone;
};

/// A request under way. All transfers share a few threads: one asked for while each of them is busy
/// waits its turn. Destroying a transfer cancels it and waits until its callbacks are done.
/// Certificates are always verified, chain and host name; a status from 400 up or a short body is a
/// failure.
///
///     HttpTransfer transfer({.url = address});
///     while (!transfer.IsDone()) { /* wait a frame */ }
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(HttpTransfer&&) noexcept;
    HttpTransfer& operator=(HttpTransfer&&) noexcept;
    ~HttpTransfer();

    /// How many transfers run at the same time.
    static constexpr int kMostAtOnce = 6;

    /// Whether the text is an absolute http or https address.
    static bool IsValidAddress(std::string_view url);

    bool IsDone() const;
    /// One that waits for its turn is done at once.
    void Cancel();
    /// Blocks until the transfer is done.
    const HttpResponse& Response() const;

private:
    struct State;

    static void Finish(State& state, HttpResponse response);
    void End();

    std::shared_ptr<State> _state;
};

}
