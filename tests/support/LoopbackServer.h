/*
 * Gives network tests real peers on this machine, one that answers over HTTP and one that never
 * replies. Each takes a port that the system chooses and reports it in Url, so no fixed number can
 * clash.
 */
#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvanta::test {

/// An HTTP server on a free loopback port that hands every GET to one function.
class LoopbackServer {
public:
    // Returns only once the server runs, so a request may follow at once. The port is bound before
    // the thread starts.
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

    // Stopping ends the listening, and the thread can be joined. `_thread` is declared last and so
    // destroyed first, before the server it uses.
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

/// Takes connections and never says a word.
class SilentServer {
public:
    SilentServer() {
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        bind(_socket, reinterpret_cast<sockaddr*>(&address), length);
        // Nothing accepts: the kernel completes the connections in the backlog, and the client
        // waits for an answer.
        listen(_socket, 128);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(_socket); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
};

/// How many threads the process has.
inline long ThreadsOfProcess() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

/// How many file descriptors the process holds open.
inline long DescriptorsOfProcess() {
    // The count includes the descriptor that this listing itself opens, so compare two counts.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

}
