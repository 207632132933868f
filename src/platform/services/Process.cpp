#include "platform/services/Process.h"

#include "platform/services/WorkerPool.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <system_error>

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

/// Started programs that no thread waits for, because none could be started to: each start
/// collects those that have ended since.
class Unwaited {
public:
    static Unwaited& Shared() {
        static Unwaited unwaited;
        return unwaited;
    }

    void Add(pid_t child) {
        const std::scoped_lock lock(_mutex);
        _children.push_back(child);
    }

    void CollectEnded() {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_children, [](pid_t child) {
            int status = 0;
            return waitpid(child, &status, WNOHANG) != 0;
        });
    }

private:
    std::mutex _mutex;
    std::vector<pid_t> _children;
};

}

bool Process::Start(const std::string& program, const std::vector<std::string>& arguments) {
    Unwaited::Shared().CollectEnded();
    const auto child = Spawn(program, arguments);
    if (child) {
        // Someone has to collect the exit code, or the child stays behind as a zombie.
        try {
            StartThread([child = *child](const std::stop_token&) { WaitFor(child); }).detach();
        } catch (const std::system_error&) {
            // The program runs all the same.
            Unwaited::Shared().Add(*child);
        }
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
