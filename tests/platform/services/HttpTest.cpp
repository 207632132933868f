/*
 * Runs real transfers against a server inside the test process and checks how they end. Answer
 * plays the server's part and picks its behaviour by path, from a plain echo of the Authorization
 * header to a body that never completes. Get makes a request and waits for its result, while the
 * tests on cancelling and queueing hold HttpTransfer objects themselves to act on them while they
 * run.
 */
#include "platform/services/Http.h"

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"

namespace orvanta::platform {
namespace {

using namespace std::chrono_literals;

void Answer(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/redirect") {
        response.set_redirect(request.get_param_value("to"));
    } else if (request.path == "/missing") {
        response.status = 404;
    } else if (request.path == "/short" || request.path == "/stall") {
        const bool stalls = request.path == "/stall";
        // Both paths promise 100 bytes and send 4. Returning false then breaks the body off, which
        // is /short; returning true without writing keeps the connection open for as long as the
        // client stays, which is /stall.
        response.set_content_provider(100, "text/plain",
                                      [stalls](auto offset, auto, httplib::DataSink& sink) {
                                          if (offset == 0) {
                                              return sink.write("part", 4);
                                          }
                                          // Without the pause a stalled body would keep a server
                                          // thread spinning.
                                          std::this_thread::sleep_for(10ms);
                                          return stalls && sink.is_writable();
                                      });
    } else {
        response.set_content("auth=" + request.get_header_value("Authorization"), "text/plain");
    }
}

// Returns the response by value, because the transfer is a temporary that ends with the statement.
HttpResponse Get(HttpRequest request) {
    return HttpTransfer(std::move(request)).Response();
}

TEST(Http, NamesEachKindOfFailureAndKeepsNoBody) {
    const test::LoopbackServer server(Answer);
    const std::pair<std::string, HttpError> cases[] = {
        {server.Url("/missing"), HttpError::Status},
        {server.Url("/short"), HttpError::Transfer},
        {server.Url("/stall"), HttpError::TimedOut},
        {server.Url("/redirect?to=file:///etc/passwd"), HttpError::BadAddress},
        {"file:///etc/passwd", HttpError::BadAddress},
        {"http://127.0.0.1:1/", HttpError::Connection},
    };
    for (const auto& [url, error] : cases) {
        // The timeout is short just where it is the expected outcome. Elsewhere 15 seconds keep a
        // slow machine from reporting TimedOut in place of the real error.
        const HttpResponse response =
            Get({.url = url, .stallTimeout = error == HttpError::TimedOut ? 200ms : 15s});
        EXPECT_EQ(response.error, error) << url;
        // /short and /stall deliver "part" before they fail, so this also shows that a partial
        // body is dropped.
        EXPECT_EQ(response.body, "") << url;
    }
    // The answer "auth=" has five bytes, over the limit of two.
    EXPECT_EQ(Get({.url = server.Url(), .maxBodySize = 2}).error, HttpError::TooLarge);
}

TEST(Http, CredentialsStayWithTheirHostAndTheEnvironmentsProxyIsIgnored) {
    const test::LoopbackServer server(Answer);
    // Nothing is expected to listen on port 1, so a transfer that followed this variable would
    // fail to connect. The variable holds for the whole process and is removed at the end of the
    // test.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    // The capitals make sure the header is recognised whatever its case when a redirect leaves the
    // host.
    HttpRequest request{.url = server.Url("/redirect?to=/echo"),
                        .headers = {{"AUTHORIZATION", "x"}}};
    EXPECT_EQ(Get(request).body, "auth=x");
    // The port is still the server's own, so the other host name has to be enough to drop the
    // header.
    request.url = server.Url("/redirect?to=http://localhost:" + std::to_string(server.Port()));
    EXPECT_EQ(Get(request).body, "auth=");
    unsetenv("http_proxy");
}

TEST(Http, CancelInterruptsAStalledTransfer) {
    const test::LoopbackServer server(Answer);
    // Declared before the transfer, whose callback writes to it, so that it is destroyed after it.
    std::atomic<bool> started = false;
    HttpTransfer transfer(
        {.url = server.Url("/stall"), .onProgress = [&](auto, auto) { started = true; }});
    // IsDone ends the loop if the transfer fails before any progress is reported.
    while (!started && !transfer.IsDone()) {
        std::this_thread::yield();
    }
    transfer.Cancel();
    EXPECT_EQ(transfer.Response().error, HttpError::Cancelled);
}

TEST(Http, TransfersShareAFewThreadsAndTheRestWaitTheirTurn) {
    const test::SilentServer silent;
    const test::LoopbackServer server(Answer);
    // The server's own threads are all there once it has answered.
    ASSERT_EQ(Get({.url = server.Url("/echo")}).body, "auth=");
    const long threadsBefore = test::ThreadsOfProcess();
    std::vector<HttpTransfer> transfers;
    for (int index = 0; index < 100; ++index) {
        transfers.emplace_back(HttpRequest{.url = silent.Url(), .stallTimeout = 50ms});
    }
    EXPECT_LE(test::ThreadsOfProcess(), threadsBefore + HttpTransfer::kMostAtOnce);

    // The waiting ones end when asked, without waiting for the others.
    for (HttpTransfer& waiting : std::span(transfers).subspan(20)) {
        waiting.Cancel();
        EXPECT_TRUE(waiting.IsDone());
        EXPECT_EQ(waiting.Response().error, HttpError::Cancelled);
    }
    // One behind the rest gets its answer once they have given up.
    const HttpTransfer answered({.url = server.Url("/echo")});
    // Response waits until a thread is free for this transfer and the answer has arrived.
    EXPECT_EQ(answered.Response().body, "auth=");
    for (const HttpTransfer& stalled : std::span(transfers).first(20)) {
        EXPECT_EQ(stalled.Response().error, HttpError::TimedOut);
    }
    EXPECT_LE(test::ThreadsOfProcess(), threadsBefore + HttpTransfer::kMostAtOnce);
}

}
}
