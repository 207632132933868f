/*
 * Starts the content server on the loopback address from command line options and two environment
 * variables. Parse gathers everything into one structure or nothing; main then checks the folder,
 * sets up the server, binds the port and announces the address before it blocks in listening. Exit
 * code 2 means bad usage, 1 a folder or port that cannot be used or a failed listen.
 */
#include <fmt/format.h>
#include <httplib.h>

#include <charconv>
#include <cstdlib>
#include <optional>

#include "server/ContentService.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kLastPort = 65535;
constexpr const char* kUsage =
    "usage: orvanta-server --root DIR --port N [--app-version V]\n"
    "Serves a content folder to the app's updater on loopback; port 0 takes a free one.\n"
    "With ORVANTA_UPDATE_USER and ORVANTA_UPDATE_PASSWORD set it asks for them.\n";

struct Arguments {
    orvanta::ContentService::Options service;
    // Stays negative until a port is given, which Parse then refuses as incomplete.
    int port = -1;
};

std::string Environment(const char* name) {
    // An unset variable comes back as null, which must not reach the string; it counts as empty.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<Arguments> Parse(int count, char** values) {
    Arguments arguments;
    arguments.service.user = Environment("ORVANTA_UPDATE_USER");
    arguments.service.password = Environment("ORVANTA_UPDATE_PASSWORD");
    // Options are read as name and value pairs after the program name, so a lone last argument is
    // not read here.
    for (int index = 1; index + 1 < count; index += 2) {
        const std::string_view name = values[index];
        const std::string_view value = values[index + 1];
        if (name == "--root") {
            arguments.service.root = value;
        } else if (name == "--app-version") {
            arguments.service.appVersion = value;
        } else if (name != "--port" ||
                   std::from_chars(value.begin(), value.end(), arguments.port).ptr != value.end()) {
            return std::nullopt;
        }
    }
    // Complete pairs make the count odd: "--root d --port 0" gives 5. A number too large for an
    // int leaves the port unchanged, so the range test catches it when no earlier port was given.
    const bool complete = count % 2 == 1 && !arguments.service.root.empty() &&
                          arguments.port >= 0 && arguments.port <= kLastPort;
    return complete ? std::optional(arguments) : std::nullopt;
}

}

int main(int count, char** values) {
    const auto arguments = Parse(count, values);
    if (!arguments) {
        fmt::print(stderr, kUsage);
        return 2;
    }
    const std::string root = arguments->service.root.string();
    // The error code overload makes a missing folder a plain false instead of an exception.
    if (std::error_code error; !std::filesystem::is_directory(root, error)) {
        fmt::print(stderr, "orvanta-server: {} is not a folder\n", root);
        return 1;
    }

    // Declared before the server, so it outlives the handler that refers to it.
    orvanta::ContentService service(arguments->service);
    httplib::Server server;
    server.set_tcp_nodelay(true);
    // The library's default would let two servers share a port without a word.
    server.set_socket_options([](socket_t socket) {
        // Must be in place before binding, as the options are applied when the socket is created.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    server.Get(".*", [&service](const auto& request, auto& response) {
        service.Handle(request, response);
    });
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        fmt::print("{} {}\n", response.status, request.target);
        std::fflush(stdout);
    });

    // For port 0 the system picks the port and the socket is already bound, so the next test binds
    // only a requested one.
    const int port = arguments->port == 0 ? server.bind_to_any_port(kHost) : arguments->port;
    if (port < 0 || (arguments->port != 0 && !server.bind_to_port(kHost, port))) {
        fmt::print(stderr, "orvanta-server: cannot listen on port {}\n", arguments->port);
        return 1;
    }
    fmt::print("Serving {} at http://{}:{}/\n", root, kHost, port);
    // Flushed so that a program reading the output through a pipe learns the port before the call
    // below blocks.
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
