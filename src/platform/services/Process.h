#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::platform {

/// Starts other programs, found on the PATH, by argument vector and never through a shell.
class Process {
public:
    /// Does not wait. False when the program could not be started.
    static bool Start(const std::string& program, const std::vector<std::string>& arguments);
    /// The exit code, or 128 plus the signal that ended it. Absent when it could not be started.
    /// `started` is called once the program runs, before the wait for its end.
    static std::optional<int> Run(const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const std::function<void()>& started = {});
    /// Splits at blanks outside double quotes; the quotes are dropped and \" is a quote itself.
    static std::vector<std::string> SplitArguments(std::string_view text);
};

}
