#include "platform/services/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace orvanta::platform {
namespace {

std::optional<pid_t> Spawn(std::string program, std::vector<std::string> arguments) {
    std::vector<char*> vector = {program.data()};
    for (std::string& argument : arguments) {
        vector.push_back(argument.data());
    }
    vector.push_back(nullptr);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, program.c_str(), nullptr, nullptr, vector.data(), environ);
    return error == 0 ? std::optional(child) : std::nullopt;
}

int WaitFor(pid_t child) {
    constexpr int kSignalBase = 128;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
}

}

bool Process::Start(const std::string& program, const std::vector<std::string>& arguments) {
    const auto child = Spawn(program, arguments);
    if (child) {
        // Someone has to collect the exit code, or the child stays behind as a zombie.
        std::thread(WaitFor, *child).detach();
    }
    return child.has_value();
}

std::optional<int> Process::Run(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::function<void()>& started) {
    const auto child = Spawn(program, arguments);
    if (!child) {
        return std::nullopt;
    }
    if (started) {
        started();
    }
    return WaitFor(*child);
}

std::vector<std::string> Process::SplitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    bool inArgument = false;
    bool inQuotes = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!inQuotes && (text[at] == ' ' || text[at] == '\t')) {
            inArgument = false;
            continue;
        }
        if (!inArgument) {
            arguments.emplace_back();
            inArgument = true;
        }
        if (text.substr(at).starts_with("\\\"")) {
            arguments.back() += text[++at];
        } else if (text[at] == '"') {
            inQuotes = !inQuotes;
        } else {
            arguments.back() += text[at];
        }
    }
    return arguments;
}

}
