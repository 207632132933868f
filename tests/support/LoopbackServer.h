#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace orvanta::test {

/// An HTTP server on a free loopback port that hands every GET to one function.
class LoopbackServer {
public:
    explicit LoopbackServer(
        httplib::Server::Handler handler,
        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)) {
        _server->set_tcp_nodelay(true);
        _server->Get(".*", std::move(handler));
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) {
            std::this_thread::yield();
        }
    }

    ~LoopbackServer() { _server->stop(); }

    int Port() const { return _port; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::jthread _thread;
};

}
