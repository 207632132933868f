/*
 * Runs the app until it quits; an exception that escapes becomes a message and a failing exit
 * code.
 */
#include "app/Application.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace orvanta;

    // Termination signals take the normal way out, so destructors still run.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, [](int) { platform::Runtime::RequestQuit(); });
    }
    // Writing to a closed pipe then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        Application application({}, {.arguments = {argv + 1, argv + argc}});
        application.Start();
        application.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvanta: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
