/*
 * Looks up switches and the values after them in the app's arguments. ParametersOf does the
 * search, HasArgument and GetArgument build on it, and the typed getters parse the first
 * parameter. Nothing is cached, so each call searches again.
 */
#include "core/application/CmdLineHelper.h"

#include "platform/scene/Runtime.h"
#include "platform/services/Culture.h"
#include "platform/services/Strings.h"

#include <algorithm>

namespace orvanta {
namespace {

bool IsSwitch(const std::string& argument) {
    // A negative number counts as a value: -5 parses as a float, while -fast doesn't and so is a
    // switch.
    return argument.starts_with('-') && !platform::Culture::Invariant().ParseFloat(argument);
}

/// Absent when the switch is not given.
std::optional<std::vector<std::string>> ParametersOf(std::string_view arg) {
    const std::vector<std::string>& arguments = platform::Runtime::Arguments();
    // The match is exact and the first occurrence wins, so a repeated switch has no effect.
    const auto found = std::ranges::find(arguments, arg);
    if (found == arguments.end()) {
        return std::nullopt;
    }
    // For "-size -5 3 -log", asking for -size gives -5 and 3.
    return std::vector(found + 1, std::find_if(found + 1, arguments.end(), IsSwitch));
}

}

bool CmdLineHelper::HasArgument(std::string_view arg, int parameterCount) {
    const auto parameters = ParametersOf(arg);
    return parameters && std::ssize(*parameters) >= parameterCount;
}

OptionalText CmdLineHelper::GetArgument(std::string_view arg) {
    // Requiring one parameter first makes front() valid.
    return HasArgument(arg, 1) ? OptionalText(ParametersOf(arg)->front()) : std::nullopt;
}

std::optional<float> CmdLineHelper::GetFloatArgument(std::string_view arg) {
    return platform::Culture::Invariant().ParseFloat(GetStringArgument(arg, ""));
}

std::optional<int> CmdLineHelper::GetIntArgument(std::string_view arg) {
    return platform::Culture::Invariant().ParseInt(GetStringArgument(arg, ""));
}

std::optional<bool> CmdLineHelper::GetBoolArgument(std::string_view arg) {
    return platform::Strings::ParseBool(GetStringArgument(arg, ""));
}

float CmdLineHelper::GetFloatArgument(std::string_view arg, float defaultValue) {
    // The default also replaces a value that doesn't parse: "abc" with a default of 3 gives 3.
    return GetFloatArgument(arg).value_or(defaultValue);
}

int CmdLineHelper::GetIntArgument(std::string_view arg, int defaultValue) {
    return GetIntArgument(arg).value_or(defaultValue);
}

bool CmdLineHelper::GetBoolArgument(std::string_view arg, bool defaultValue) {
    // A bare switch gives the default, not true, because it has no parameter to parse.
    return GetBoolArgument(arg).value_or(defaultValue);
}

std::string CmdLineHelper::GetStringArgument(std::string_view arg,
                                             const std::string& defaultValue) {
    return GetArgument(arg).value_or(defaultValue);
}

}
